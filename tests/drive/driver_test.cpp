/*
 * Drives the command interpreter against real screens and checks both its written answers and what
 * happens in the scene. Most tests open a small YAML layout, send lines through Command and
 * compare the text that comes back. TapCounter, Door and Fidget give the layouts something that
 * reacts or changes, so taps can be counted and the random player has something to get stuck on.
 * The last tests show templates without starting the game.
 */
#include "base/clock.h"
#include "base/text.h"
#include "base/type.h"
#include "engine/assets/content_index.h"
#include "engine/input/capsule_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_area.h"
#include "platform/device/screen.h"
#include "platform/storage/files.h"
#include "tests/support/drawing_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_test.h"
#include "tools/drive/commands.h"
#include "tools/drive/stage.h"

#include <sstream>

using namespace engine;
using testing::HasSubstr;

namespace {

/// Stands for a window, which cannot run without the game.
struct NeedyWindow : Component {
    static void Describe(base::Type<NeedyWindow>& type) { type.Base<Component>(); }
    void OnCreated() override { throw std::runtime_error("No manager"); }
};

struct TapCounter : Component {
    static void Describe(base::Type<TapCounter>& type) { type.Base<Component>().Method("Count", &TapCounter::Count); }
    // The tally is written into the first text below, so tests can read it with TextOf; the object
    // needs such a text.
    void Count() { GetComponentInChildren<Text>()->SetText(std::to_string(++Taps)); }

    int Taps = 0;
};

/// A button that another takes its place at each tap.
struct Door : Component {
    // The description makes Swing reachable by name, which is how onClick in a layout finds it.
    static void Describe(base::Type<Door>& type) { type.Base<Component>().Method("Swing", &Door::Swing); }
    void Swing() { Object()->SetName(Object()->Name() == "Door" ? "Gate" : "Door"); }
};

/// A figure that shifts its weight now and then, and so is never quite the same to tap.
struct Fidget : Component {
    static void Describe(base::Type<Fidget>& type) { type.Base<Component>(); }
    void Tick() override
    {
        // The change comes with every 45th tick, well within a long run of the random player.
        if (++_frames % 45 == 0)
            Object()->SetName(Object()->Name() == "Figure" ? "Figure at ease" : "Figure");
    }

    int _frames = 0;
};

class DriverTest : public UiTest {
protected:
    DriverTest()
    {
        // HitArea takes the tap, onClick names the method to call and Label shows the count,
        // starting from 0.
        ContentIndex::Add(
            "test/counter.yaml", "{HitArea: {}, TapCounter: {}, onClick: Count, children: {Label: {text: '0'}}}");
    }

    // Runs the lines as one script and returns all its answers. Succeeded is overwritten by each
    // call, and Started only notes that the interpreter asked for the game.
    std::string Command(const std::string& lines)
    {
        std::istringstream commands(lines);
        std::ostringstream answers;
        Succeeded = drive::RunCommands(commands, answers, [this] { Started = true; });
        return answers.str();
    }

    bool Succeeded = false;
    bool Started = false;
};

TEST_F(DriverTest, TheTreeHoldsWhatAPlayerSeesUnderUniquePaths)
{
    // Most entries have their own reason to be left out. The second Cell has a disabled button and
    // Covered lies under Cover, so only their labels are listed. Faded is transparent, Shrunk has
    // no size, Away is off the screen and Masked lies outside its window's mask.
    OpenYaml(R"(
children:
  A: {use: test/counter, name: Cell, rect: {left: 100}}
  B: {use: test/counter, name: Cell, rect: {right: 100}, Button: {interactable: false}}
  Covered: {use: test/counter, rect: {center: 100}}
  Cover: {rect: {center: 200}, HitArea: {}}
  Tags: {text: "<#ff0000>Red</color>\nline", rect: {top: 100}}
  Faded: {text: Faded, CanvasGroup: {alpha: 0}}
  Shrunk: {text: Shrunk, scale: 0}
  Away: {text: Away, rect: {center: 100, at: [5000, 0]}}
  Window: {rect: {center: 100}, Mask: {}, children: {Masked: {text: Masked, rect: {center: 50, at: [200, 0]}}}}
)");
    // Siblings of the same name are numbered from 1, markup is dropped from texts and a line break
    // is written as \n, so that each object stays on one line.
    EXPECT_EQ(base::Replace(Command("tree"), "canvas(Clone)/Screen1(Clone)/", ""),
        "Cell[1]\ttap\t\n"
        "Cell[1]/Label\t-\t0\n"
        "Cell[2]/Label\t-\t0\n"
        "Covered/Label\t-\t0\n"
        "Tags\t-\tRed\\nline\n"
        "ok\n");
    // Each path the tree prints has to work as an address; the leading slash ties it to the root.
    for (const drive::TreeLine& line : Tree())
        EXPECT_TRUE(IsVisible("/" + line.Path)) << line.Path;
    EXPECT_TRUE(IsVisible("Screen1/Cell[2]"));
    // Part of a name does not match, nor does a rooted path that starts below the root or a number
    // beyond the last sibling.
    for (const char* name : {"ell", "/Cell", "Cell[3]", "Faded", "Shrunk", "Away", "Masked"})
        EXPECT_FALSE(IsVisible(name)) << name;
}

TEST_F(DriverTest, ARectIsWhatAnObjectAndAllBelowItDrawFromTheTopLeft)
{
    struct Case {
        glm::ivec2 Screen;
        std::string Panel;
        std::string Masked;
    };
    // The canvas keeps its layout of 1280 by 720 and scales by 0.8 to fit 1024 by 768.
    const Case cases[]
        = {{{1280, 720}, "540 210 440 200", "240 310 50 100"}, {{1024, 768}, "432 264 352 160", "192 344 40 80"}};
    for (const Case& size : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", size.Screen.x, size.Screen.y));
        platform::Screen::SetDisplay(size.Screen);
        OpenYaml(R"(
children:
  Panel:
    rect: {center: [400, 200], at: [100, 50]}
    Image: {}
    children:
      Badge: {rect: {center: 40, at: [220, 0]}, Image: {}}
      Faded: {rect: {center: 1000}, Image: {}, CanvasGroup: {alpha: 0}}
  Window: {rect: {center: 100, at: [-400, 0]}, Mask: {}, children: {Masked: {rect: {center: 100, at: [50, 0]}, Image: {}}}}
  Label: {text: Hi, rect: {center: [600, 40], at: [0, -250]}}
  Button: {rect: {center: 80, at: [400, -250]}, HitArea: {}, onClick: Count, TapCounter: {}, children: {Dot: {text: '0'}}}
  Group: {rect: {center: 10}}
)");
        EXPECT_EQ(Command("rect Panel\nrect Window"), size.Panel + "\nok\n" + size.Masked + "\nok\n");
        // A hit area takes taps but draws nothing.
        EXPECT_EQ(
            Command("rect Group\nrect Button"), "error: \"Group\" draws nothing on the screen\n" + Command("rect Dot"));

        // A text draws its words, not its whole rectangle.
        const engine::Rect box = ScreenRectOf(Find("Label"));
        const engine::Rect words = RectOf("Label");
        EXPECT_LT(words.width, box.width / 4);
        EXPECT_NEAR(words.x + words.width / 2, box.Center().x, 1);
        EXPECT_NEAR(words.height, box.height, 1);

        // Every round opens one more screen, so the position of the case plus one gives the
        // screen's number.
        const std::string screen = fmt::format("Screen{}(Clone)/", &size - cases + 1);
        EXPECT_THAT(base::Replace(Command("tree rects"), "canvas(Clone)/", ""),
            HasSubstr(fmt::format("{}Label\t-\t{},{},{},{}\tHi\n", screen, base::RoundToInt(words.x),
                base::RoundToInt(words.y), base::RoundToInt(words.width), base::RoundToInt(words.height))));
        EXPECT_EQ(Command("tree rect"), "error: \"rect\" is neither \"rects\", \"rects all\" nor nothing\n");
        // The whole screen has to go before the next round opens the same names again.
        Destroy(Find("Panel")->Parent());
        RunFrames();
    }
}

TEST_F(DriverTest, TreeRectsAllAlsoListsThePictures)
{
    // Offsets count upwards, so 100 to the right and -100 from the top left corner is reported as
    // 100,100. The close button is 80 wide at the right edge of 1280 and therefore starts at 1200.
    OpenYaml(R"(
children:
  Sheet: {rect: {center: [800, 500]}, image: panel}
  Icon: {rect: {topLeft: 64, at: [100, -100]}, image: icon/anvil@gold}
  Shade: {rect: {center: 100}, Image: {Color: black/50}}
  Close: {use: ui/kit/close_button, rect: {topRight: 80}}
)");
    const auto lines = [](const std::string& tree) {
        return List<std::string>(base::Split(base::Replace(tree, "canvas(Clone)/Screen1(Clone)/", ""), '\n'));
    };
    const List<std::string> all = lines(Command("tree rects all"));
    // The large frame and the plain shade are no pictures; the close button's plate and cross are, below what takes
    // the tap.
    EXPECT_THAT(all.FindAll([](const std::string& line) { return line.find("\tpic\t") != std::string::npos; }),
        testing::ElementsAre("Icon\tpic\t100,100,64,64\t", "Close/Face/Plate\tpic\t1200,0,80,80\t",
            "Close/Face/Content/Icon\tpic\t1216,16,48,48\t"));
    // Without its picture lines the longer listing must equal the plain one, so the option only
    // adds.
    EXPECT_EQ(all.FindAll([](const std::string& line) { return line.find("\tpic\t") == std::string::npos; }),
        lines(Command("tree rects")))
        << "the rest is as it was";
    EXPECT_EQ(Command("tree all"), "error: \"all\" is neither \"rects\", \"rects all\" nor nothing\n");
}

TEST_F(DriverTest, ATapGoesWhereAFingerCouldReach)
{
    // Popup covers the middle of the screen, and with it all of Under's button, but leaves
    // Backdrop free around its edges.
    OpenYaml(R"(
children:
  Under: {children: {Close: {use: test/counter, rect: {center: 100}}}}
  Backdrop: {use: test/counter}
  Popup: {rect: {center: 400}, HitArea: {}, children: {Close: {use: test/counter, rect: {top: 100}}}}
)");
    Command("tap Close\ntap Under/Close\ntap Backdrop\nhold Popup/Close/Label 0.5");
    EXPECT_TRUE(Succeeded);
    // The bare name has to find the Close that can be reached, and holding its label counts as
    // well, which makes 2. The tap on Under/Close is answered without an error but lands on Popup,
    // which counts nothing.
    EXPECT_EQ(TextOf("Popup/Close"), "2");
    EXPECT_EQ(TextOf("Under/Close"), "0");
    EXPECT_EQ(TextOf("Backdrop"), "1");
    EXPECT_FALSE(IsTappable("Under/Close"));
}

TEST_F(DriverTest, AFigureIsTouchedThroughTheCamera)
{
    const Ref<Camera> camera = Spawn<Camera>();
    const Ref<CapsuleCollider> figure = Spawn<CapsuleCollider>("Old Wolf");
    figure->Object()->SetPosition({3, 1, 10});

    EXPECT_EQ(Command("tree\ntap Old Wolf"), "Old Wolf\ttap\t\nok\nok\n");
    // The pointer stays where the tap went, so a ray through it shows whether the figure was
    // really hit.
    EXPECT_EQ(Raycast(camera->ScreenPointToRay(Input::MousePosition()), 100).value().Collider, figure);
    // A hit area on the canvas takes the touch before the figure behind it.
    OpenYaml("HitArea: {}");
    EXPECT_FALSE(IsTappable("Old Wolf"));
}

TEST_F(DriverTest, WaitsDragsAndTypesInGameTime)
{
    OpenYaml(R"(
children:
  Guild name: {rect: {top: 50}, HitArea: {}, InputField: {value: Old}, children: {Label: {Text: {}}}}
  List: {rect: {center: 200}, HitArea: {}, ScrollArea: {}, children: {Content: {rect: {top: 1000}}}}
)");
    const Ref<ScrollArea> list = Get<ScrollArea>("List");
    // A name with spaces needs quotes when more follows, but not at the end of the line. The text
    // to type runs to the end of the line and keeps its own quotes.
    Command("type \"Guild name\" The Lantern \"Bearers\"\ndrag List Guild name\nrun 1");
    EXPECT_EQ(TextOf("Guild name"), "The Lantern \"Bearers\"");
    // The drag goes from the middle of the list, at 360, to the middle of the 50 high name field,
    // at 25, so the content moves by 335.
    EXPECT_NEAR(list->Content->AnchoredPosition().y, 335, 1);

    // The list goes after 3 seconds: the first wait gives up after 2, and the second sees it
    // vanish. The failure does not stop the later commands, but still makes the whole script count
    // as failed.
    Destroy(list->Object(), 3);
    EXPECT_EQ(Command("gone List 2\ngone List 2\nwait Guild name 0"),
        "error: \"List\" is still visible after 2 seconds\nok\nok\n");
    EXPECT_FALSE(Succeeded);
}

TEST_F(DriverTest, BackToBackRunsKeepToOneTimetableAtAnyFrameRate)
{
    Open("test/counter");
    const int rate = Time::TargetFrameRate();
    // A quarter of a second is 4.25 frames at this rate, so no step ends exactly on a frame. If
    // every step were rounded up by itself, 40 of them would take nearly 11.8 seconds instead of
    // 10.
    Command("fps 17");
    const double start = base::Clock::Seconds();
    std::string steps;
    for (int step = 0; step < 40; ++step)
        steps += "run 0.25\n";
    Command(steps);
    // Each span alone ends five frames, 0.29 seconds, after it starts.
    EXPECT_NEAR(base::Clock::Seconds() - start, 10, 1.0 / 17);
    // The frame rate outlives the test, so the old one has to be put back.
    Time::SetTargetFrameRate(rate);
}

TEST_F(DriverTest, AWrongCommandIsAnsweredWithWhy)
{
    Open("test/counter");
    // Each line runs as a script of its own, so its answer has to begin with the error. A word
    // where a number belongs is answered like a missing number, and an unclosed quote is refused
    // before any object is sought.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "is no command"},
        {"tap", "an argument is missing"},
        {"tap Nobody", "there is no \"Nobody\""},
        {"hold counter", "a number is missing"},
        {"run soon", "a number is missing"},
        {"run -1", "cannot be negative"},
        {"wheel counter 1e30", "out of range"},
        {"drag \"counter Label", "not closed"},
        {"type counter text", "starts no typing"},
        {"back twice", "too many"},
        {"show nothing", "no template or scene"},
    };
    for (const auto& [line, why] : cases)
        EXPECT_THAT(Command(line), testing::AllOf(testing::StartsWith("error: "), HasSubstr(why)));
}

TEST_F(DriverTest, TheCarelessPlayerFindsAScreenThatCannotBeLeft)
{
    OpenYaml("children: {Counter: {use: test/counter}}");
    const std::string answer = Command("monkey 1 400");
    // The label shows a new number after each tap, yet the player counts as stuck, so a changed
    // text alone is no progress.
    EXPECT_THAT(
        answer, testing::AllOf(HasSubstr("error: after 201 actions, the player is stuck"), HasSubstr("Counter")));

    OpenYaml(
        "children: {Counter: {use: test/counter}, Door: {HitArea: {}, Door: {}, onClick: Swing, rect: {left: 100}}}");
    // The door takes a new name with each tap, and that is enough for the player to get through
    // all 400 actions.
    EXPECT_EQ(Command("monkey 1 400"), "400 actions, 0 restarts\nok\n");
}

TEST_F(DriverTest, TheCarelessPlayerFindsAStageWithNothingButFiguresStuck)
{
    Spawn<Camera>();
    const Ref<CapsuleCollider> figure = Spawn<CapsuleCollider>("Figure");
    figure->Object()->SetPosition({3, 1, 10});
    // The figure's changing name must not pass for progress, as the door's does; otherwise the
    // player would never be reported as stuck here.
    figure->Object()->AddComponent<Fidget>();
    EXPECT_THAT(Command("monkey 1 400"),
        testing::AllOf(HasSubstr("error: after 200 actions, the player is stuck"),
            HasSubstr("no button, no window and no battle turn"), HasSubstr("Figure")));
}

TEST_F(DriverTest, ShowsATemplateWithoutTheGame)
{
    DrawingTest::ExcuseDriverLeaks();
    const TempFolder folder;
    const std::string file = folder / "shot.png";
    EXPECT_EQ(Command("show content/stage/camera.yaml\nshot " + file), "ok\nok\n");
    // Showing a scene file must not ask for the game, so the callback stays untouched.
    EXPECT_FALSE(Started);
    EXPECT_EQ(platform::Bitmap::Decode(platform::ReadFile(file)).value().Size(), glm::ivec2(1280, 720));
}

TEST_F(DriverTest, TheStageLeavesTheGamesComponentsOutAndTranslates)
{
    // The French texts lack the second entry, so the English one has to fill in, giving Bonjour
    // friend.
    ContentIndex::Add("texts/en/sample.yaml", "{ID_SAMPLE_A: Hello, ID_SAMPLE_B: friend}");
    ContentIndex::Add("texts/fr/sample.yaml", "{ID_SAMPLE_A: Bonjour}");
    // NeedyWindow throws as soon as it is created, so the greeting can appear only if the stage
    // leaves that component out.
    ContentIndex::Add("bundles/ui_bundle/UI/1.0_Greeting.yaml", "{NeedyWindow: {}, label: ID_SAMPLE_A ID_SAMPLE_B}");
    // The address leaves out the bundle's folder and the extension, and the dot in 1.0 must not be
    // taken for the start of one.
    drive::PutOnStage("UI/1.0_Greeting", "fr");
    RunFrames();
    EXPECT_EQ(TextOf("1.0_Greeting"), "Bonjour friend");
}

}  // namespace
