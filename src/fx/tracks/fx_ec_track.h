#pragma once

#include "base/ordered_map.h"
#include "fx/core/fx_track.h"

class FX;
class FXSpawnECEvent;

/// Starts other general effects, and remembers those that have an instance id so that it can stop them.
/// Its template is only there to be preloaded.
class FXECTrack : public FXTrack {
public:
    bool UsesPrefab() const override { return false; }

    /// An id that is taken keeps its effect.
    void RegisterFXInstance(const FXSpawnECEvent& event);
    /// Ends the effect of that id and forgets it.
    void UnRegisterFXInstance(std::string_view id);

protected:
    std::string_view MainEventId() const override { return "FXSpawnECEvent"; }

private:
    OrderedMap<std::string, Ref<FX>> activeFX;
};
