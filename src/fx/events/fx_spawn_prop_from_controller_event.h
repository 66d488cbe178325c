#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_prop_track.h"

/// Puts a copy of one of the figure's own props where the track's instance hangs.
class FXSpawnPropFromControllerEvent : public FXTrackEvent<FXPropTrack> {
public:
    static constexpr std::string_view PROP_TAG = "prop";

    static void Describe(base::Type<FXSpawnPropFromControllerEvent>& type);

    /// The object itself, or its nearest ancestor with that tag.
    static Ref<SceneObject> FindFirstWithTag(std::string_view tag, const Ref<SceneObject>& object);

    void StartEvent() override;

    int propIndex = 0;
    std::string propId;

private:
    Ref<SceneObject> FindOriginal() const;
};
