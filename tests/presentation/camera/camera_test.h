#pragma once

#include "app/setup.h"
#include "engine/assets/content_index.h"
#include "platform/device/screen.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"
#include "tests/support/engine_test.h"

/// A camera manager in a game that was started the normal way.
class SuperCamTest : public EngineTest {
protected:
    SuperCamTest() { Setup::fromMenu = true; }

    ~SuperCamTest() override
    {
        Setup::fromMenu = false;
        platform::Screen::Reset();
    }

    /// Adds a sequence template with these fields.
    static void Define(const std::string& name, const std::string& fields)
    {
        engine::ContentIndex::Add(
            "resources/Cameras/Sequences/" + name + ".yaml", "SuperCamSequence: {" + fields + "}");
    }

    static Ref<SuperCamSequence> Create(const std::string& name, const std::string& fields)
    {
        Define(name, fields);
        return SuperCamUtility::LoadAndCreateSequence(name, nullptr);
    }

    /// An actor whose target bone is 1 above its feet.
    static Ref<SceneObject> Actor(Vec3 feet)
    {
        const Ref<SceneObject> actor = Spawn<SuperCamTarget>("Actor")->Object();
        actor->SetPosition(feet);
        SceneObject::Create("target", actor)->SetLocalPosition({0, 1, 0});
        return actor;
    }

    Ref<SuperCamManager> manager = Spawn<SuperCamManager>();
};
