#include "base/text.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "tests/support/ui_test.h"
#include "ui/framework/windows/window_controller.h"

#include <regex>

namespace {

using engine::ContentFile;

/// The windows and screens among the templates, by path. Partial templates are only parts of others.
List<std::string> WindowTemplates()
{
    List<std::string> windows;
    for (const ContentFile* file : engine::ContentIndex::Files("ui_bundle/ui/", ".yaml")) {
        if (file->Yaml()["partial"].BoolOr(false))
            continue;
        const auto original = engine::Content::As<SceneObject>(engine::Content::Read(file->Key(), typeid(SceneObject)));
        if (original && original->GetComponent<WindowController>())
            windows.Add(file->Path());
    }
    return windows;
}

/// What a player must never read: a text id that did not resolve, or a stand-in that nobody replaced.
bool IsRaw(const std::string& text)
{
    static const std::regex unfilled(R"(\{\d+\})");
    return text.starts_with("ID_") || base::ContainsIgnoreCase(text, "new text")
        || base::ContainsIgnoreCase(text, "lorem") || base::Contains(text, "TODO") || std::regex_search(text, unfilled);
}

/// The windows are dealt out to several tests, which run side by side.
constexpr int Shares = 4;

class EveryWindow : public UiTest, public testing::WithParamInterface<int> {};

// Shown as its file is written, a window has its texts from the template alone: what its controller would fill in
// is not there, so nothing here is excused.
TEST_P(EveryWindow, ShowsNoRawTextAlone)
{
    const List<std::string> windows = WindowTemplates();
    ASSERT_GT(windows.Count(), 50);
    for (int i = GetParam(); i < windows.Count(); i += Shares) {
        Show(windows[i]);
        for (const drive::TreeLine& line : Tree())
            EXPECT_FALSE(IsRaw(line.Text)) << windows[i] << ": " << line.Path << " reads \"" << line.Text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryWindow, testing::Range(0, Shares));

}  // namespace
