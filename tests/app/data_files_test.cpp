/*
 * Starts the game with a downloader in its boot scene and checks which files end up in the data
 * folder. What the manifest lists and the folder lacks, or holds under another tag, is fetched
 * after a tap on DownloadButton; what is no longer listed is deleted. With all in place the start
 * goes on to LogoSplash, and after three failed tries it stops at RetryButton. Files outlast a
 * restart, while the requests counted are those of the present start.
 */
#include "app/boot/data_folder.h"
#include "app/boot/download_obb_example.h"
#include "app/setup.h"
#include "platform/services/stand_in.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/gzip.h"
#include "platform/storage/settings.h"
#include "tests/support/journey_test.h"

namespace {

using base::Json;
using platform::StandIn::Calls;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string Folder = "/assets/android/34042/";
const std::string Almanac = Folder + "almanac.txt";

/// A build whose boot scene carries the downloader.
class DataFilesTest : public JourneyTest {
protected:
    void StartWithDownloader()
    {
        Restart();
        SceneObject::Find(Setup::CoreObjectName)->AddComponent<DownloadObbExample>();
    }

    void ListOnce(const std::string& id, int tag, int size)
    {
        // This becomes the whole manifest, so files from an earlier listing, the almanac among
        // them, count as no longer listed.
        const Json entry = Json::Object({{"asset_id", id}, {"asset_crc", tag}, {"asset_size", size}});
        Server().Plan().Replace(
            Folder + "DLCManifest.json", Json::Object({{"asset_list", Json::Array({entry})}}).Write());
    }

    static List<std::string> Files()
    {
        List<std::string> names;
        for (const auto& file : platform::ListFiles(DataFolder::Path()))
            names.Add(file.lexically_relative(DataFolder::Path()).string());
        return names;
    }
};

TEST_F(DataFilesTest, FetchesWhatIsMissingOrOutdatedAndDropsWhatIsNoLongerListed)
{
    StartWithDownloader();
    Tap("DownloadButton");
    Wait("LogoSplash");
    EXPECT_THAT(Files(), ElementsAre("almanac.txt", "almanac_version.json"));

    StartWithDownloader();
    Wait("LogoSplash");
    EXPECT_THAT(RequestsTo(Almanac), IsEmpty());

    // Name and size stay the same, so the changed tag alone must bring the second download. The
    // size of 5 is that of the unpacked text, "map 1" or "map 2".
    for (const int tag : {1, 2}) {
        const std::string text = fmt::format("map {}", tag);
        ListOnce("Bundles/old maps.gz", tag, 5);
        Server().Plan().Replace(Folder + "Bundles/old maps.gz", platform::Gzip(text));
        StartWithDownloader();
        Tap("DownloadButton");
        Wait("LogoSplash");
        EXPECT_THAT(Files(), ElementsAre("Bundles/old maps", "Bundles/old maps_version.json"));
        EXPECT_EQ(platform::ReadFile(DataFolder::Path() / "Bundles/old maps"), text);
    }

    ListOnce("Bundles/old maps.gz", 2, 5);
    StartWithDownloader();
    Wait("LogoSplash");
}

TEST_F(DataFilesTest, TheThirdFailureInARowShowsThePanelAndNothingBadIsStored)
{
    Server().Plan().Fail(Almanac, 503);
    Server().Plan().Replace(Almanac, "");
    Server().Plan().Stall(Almanac, 100);
    StartWithDownloader();
    Tap("DownloadButton");
    RunFor(1);
    Snapshot("data_files");
    // The stall would last 100 seconds, so the button can only come within 11 if the downloader
    // gives up on a silent request by itself.
    Wait("RetryButton", 11);
    EXPECT_THAT(RequestsTo(Almanac), SizeIs(3));
    EXPECT_THAT(Files(), IsEmpty());

    // Two drops are one fewer than it takes to give up: the tap starts a new count, and the third
    // try succeeds.
    Server().Plan().Drop(Almanac, 2);
    Tap("RetryButton");
    Wait("LogoSplash");
    EXPECT_THAT(Files(), SizeIs(2));
}

TEST_F(DataFilesTest, AFileThatAlwaysArrivesDamagedIsGivenUp)
{
    ListOnce("Bundles/maps.gz", 1, 5);
    // Cut to 12 bytes, the archive ends just past its 10-byte gzip header and cannot be unpacked,
    // however often it is fetched.
    Server().Plan().Replace(Folder + "Bundles/maps.gz", platform::Gzip("maps!").substr(0, 12), sandbox::Faults::Always);
    StartWithDownloader();
    Tap("DownloadButton");
    Wait("RetryButton");
    EXPECT_THAT(RequestsTo(Folder + "Bundles/maps.gz"), SizeIs(3));
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(DataFilesTest, AnUnsafeIdTouchesNothing)
{
    const auto outside = platform::Folders::Data() / "kept_version.json";
    platform::WriteFile(outside, "kept");
    for (const std::string id : {"../kept", "/tmp/kept", "a HTTP/1.1\r\nHost: b"}) {
        ListOnce(id, 1, 4);
        StartWithDownloader();
        Tap("DownloadButton");
        Wait("RetryButton");
        // The one request is for the manifest; the id must be turned down before a request is made
        // of it.
        EXPECT_THAT(Requests, SizeIs(1)) << id;
    }
    EXPECT_EQ(platform::ReadFile(outside), "kept");
}

TEST_F(DataFilesTest, AMissingManifestOrAFullDiskGivesANativeMessage)
{
    Server().Plan().Drop(Folder + "DLCManifest.json");
    StartWithDownloader();
    RunFor(3);
    ASSERT_THAT(Calls("Activity.ShowMessage"), SizeIs(1));
    EXPECT_FALSE(IsVisible("LogoSplash"));

    // With 19 MB free the download fits and with 18 it does not, so the message names the 1 MB
    // that is lacking.
    for (const auto& [megabytes, messages] : {std::pair{19, 0}, {18, 1}}) {
        platform::Settings::Override("device.free_bytes", megabytes << 20);
        StartWithDownloader();
        RunFor(1);
        ASSERT_THAT(Calls("Activity.ShowMessage"), SizeIs(messages));
    }
    EXPECT_THAT(Calls("Activity.ShowMessage").back()[1].AsString(), testing::HasSubstr(" 1 MB"));
}

}  // namespace
