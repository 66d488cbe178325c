#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/debug_gui.h"
#include "presentation/render/render_profile.h"

/// Holds the graphics profile in force, and asks the server which one suits this device.
class RenderProfileManager : public Singleton<RenderProfileManager> {
public:
    enum class GFXQualitySetting { SERVER, HIGHEST, LOWEST, NUM_SETTINGS };

    /// A list of profiles as one document.
    struct RenderingProfileWrapper {
        static void Describe(base::Type<RenderingProfileWrapper>& type);

        List<Ptr<RenderProfile>> profiles;
    };

    /// Where `GetServerProfile` gets the profile from. Only the developers' launcher changes it.
    static inline GFXQualitySetting gfxQualitySetting = GFXQualitySetting::SERVER;

    /// Sets `ServerProfile`, to a best guess if the server has none, and calls back.
    /// The battle simulator gets neither a profile nor the call.
    void GetServerProfile(std::function<void()> callback);
    /// From `profiles`; empty when none has that id.
    Ptr<RenderProfile> GetProfile(std::string_view id) const;
    /// Everything but shadows, at a middling quality level.
    static void InitRenderProfile(RenderProfile& profile);

    /// The developers' panel, with a button for each feature. Call it in every frame that it should show.
    static void DrawRenderProfile(const Ptr<RenderProfile>& profile);
    static void DrawRenderProfile(const Ptr<RenderProfile>& profile, const DebugGui::Look& options);
    static void DrawRenderProfile(
        const Ptr<RenderProfile>& profile, bool horizontalGrouping, const DebugGui::Look& options);

    /// The profile in force, which may also be a local preset. Empty until there is one.
    Ptr<RenderProfile> ServerProfile;
    List<Ptr<RenderProfile>> profiles;

private:
    void AskServer(std::function<void()> callback);
    void TakeAnswer(Ptr<RenderProfile> profile);
};

DESCRIBE_ENUM(RenderProfileManager::GFXQualitySetting, SERVER, HIGHEST, LOWEST, NUM_SETTINGS);
