#pragma once

#include <typeinfo>

/// Names a class of track on which a class of event may be placed.
class FXEventAttribute {
public:
    template<class Track>
    static FXEventAttribute On()
    {
        return FXEventAttribute(typeid(Track));
    }

    const std::type_info& FXTrackRequired() const { return *fxTrackTypeRequired; }

private:
    explicit FXEventAttribute(const std::type_info& track)
        : fxTrackTypeRequired(&track)
    {
    }

    const std::type_info* fxTrackTypeRequired;
};
