#pragma once

#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

/// The colours and pictures with which a tool draws each class of track.
class FXConfig : public Component {
public:
    struct TrackConfig {
        static void Describe(base::Type<TrackConfig>& type);

        /// The name of a class of track.
        std::string track_Id;
        engine::Color track_header_color;
        engine::Color track_body_color;
        Ptr<engine::Texture> track_header_texture;
        Ptr<engine::Texture> track_body_texture;
    };

    static void Describe(base::Type<FXConfig>& type);

    /// Adds an entry for every class of track that has none.
    void Reset();
    Ptr<engine::Texture> GetHeaderTexture(std::string_view trackClass) const
    {
        return Find(trackClass).track_header_texture;
    }
    Ptr<engine::Texture> GetBodyTexture(std::string_view trackClass) const
    {
        return Find(trackClass).track_body_texture;
    }

    List<TrackConfig> trackInfo;

protected:
    void OnCreated() override { Reset(); }

private:
    /// A blank one when there is none.
    TrackConfig Find(std::string_view trackClass) const;
};
