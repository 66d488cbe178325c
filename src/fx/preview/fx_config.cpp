/*
 * Keeps one drawing style per class of track, found by class name. Reset fills the gaps from the
 * type registry when the component is created.
 */
#include "fx/preview/fx_config.h"

#include "base/type.h"
#include "fx/core/fx_track.h"

void FXConfig::Describe(base::Type<FXConfig>& type)
{
    type.Base<Component>().Field("trackInfo", &FXConfig::trackInfo);
}

void FXConfig::TrackConfig::Describe(base::Type<TrackConfig>& type)
{
    type.Field("track_Id", &TrackConfig::track_Id)
        .Field("track_header_color", &TrackConfig::track_header_color)
        .Field("track_body_color", &TrackConfig::track_body_color)
        .Field("track_header_texture", &TrackConfig::track_header_texture)
        .Field("track_body_texture", &TrackConfig::track_body_texture);
}

void FXConfig::Reset()
{
    for (const base::TypeInfo* track : base::DerivedTypes(typeid(FXTrack))) {
        // Types without a Create function are passed over. A blank result from Find means the
        // class has no entry yet, so existing styles are kept and a second Reset adds nothing.
        if (track->Create && Find(track->Name()).track_Id.empty())
            trackInfo.emplace_back().track_Id = track->Name();
    }
}

FXConfig::TrackConfig FXConfig::Find(std::string_view trackClass) const
{
    return trackInfo.Find([trackClass](const TrackConfig& entry) { return entry.track_Id == trackClass; });
}
