#pragma once

#include "tests/support/engine_test.h"
#include "tools/drive/driver.h"

/// For tests that work a screen as a player would, with all the `Driver`'s calls: `Tap("Claim")`, `TextOf("Title")`.
/// What the driver cannot do fails the test, and a failed test prints what was on the screen.
class UiTest : public virtual EngineTest, public drive::Driver {
public:
    /// Instantiates a template, given by its id or as YAML text, on a canvas of 1280 by 720, and runs a frame.
    Ref<SceneObject> Open(std::string_view templateId);
    Ref<SceneObject> OpenYaml(std::string yaml);

    /// The T on the visible object of that name.
    template<class T>
    static Ref<T> Get(std::string_view name)
    {
        return Find(name)->GetComponent<T>();
    }

    /// A picture to look at. It is only taken when the variable ZANTH_SHOTS names a folder for it.
    static void Snapshot(std::string_view name);

protected:
    ~UiTest() override;
    void TearDown() override;

private:
    Ref<SceneObject> _canvas;
    int _yamlCount = 0;
};
