#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/worker.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Gives every test an empty data folder and untouched settings, so that none sees another's, or the developer's own.
class TestIsolation : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { StartAfresh(); }
    void OnTestEnd(const testing::TestInfo&) override { StartAfresh(); }

    void StartAfresh()
    {
        platform::WaitForWorkers();
        platform::Preferences::Close();
        platform::Settings::Reset();
        platform::Folders::SetDataDir(_folder.emplace() / "data");
    }

    std::optional<TempFolder> _folder;
};

const bool installed = (testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation), true);

}  // namespace
