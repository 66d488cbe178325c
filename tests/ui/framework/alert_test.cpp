/*
 * Raises alerts through Alert::Show and answers them by tapping named parts of the window, as a
 * player would. Ask gives each button an action that notes its label in the fixture's list, so a
 * test can tell which answer ran, or that none did. Opening and closing take time, so the tests
 * settle or wait until a part is gone before they judge the outcome.
 */
#include "ui/framework/windows/alert.h"

#include "tests/support/window_test.h"
#include "ui/framework/windows/alert_controller.h"

#include <map>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Alerts : public WindowTest {
protected:
    /// Asks a question whose answers note their labels in `_chosen`.
    void Ask(const std::string& title, const List<std::string>& answers)
    {
        // Turns a label into an action that notes that label. Mapping the answers through it keeps
        // labels and actions in step: the action at place 1 of {"Sell", "Haggle", "Keep it"} notes
        // "Haggle".
        const auto note
            = [this](const std::string& answer) -> Alert::Action { return [this, answer] { _chosen.Add(answer); }; };
        Alert::Show(
            title, "The pedlar offers 250 essence for your Moss Agate. Will you sell?", answers, answers.Map(note));
        Settle();
    }

    List<std::string> _chosen;
};

TEST_F(Alerts, AButtonClosesTheAlertAndThenActs)
{
    Ask("A fair price", {"Sell", "Haggle", "Keep it"});
    Snapshot("alert");
    EXPECT_EQ(TextOf("Title"), "A fair price");
    EXPECT_EQ(TextOf("Second"), "Haggle");

    Tap("Second");
    // The action waits for the window to close, so right after the tap nothing is noted yet. An
    // action that ran at once would fail here.
    EXPECT_THAT(_chosen, IsEmpty());
    Tap("First");  // Too late: the alert is on its way out.
    Settle();
    EXPECT_THAT(_chosen, ElementsAre("Haggle"));
    EXPECT_EQ(Windows->ActiveWindows(), 0);
}

TEST_F(Alerts, TheCloseButtonAndTheBackKeyChooseNothing)
{
    Ask("A fair price", {"Sell"});
    Tap("CloseButton");
    WaitUntilGone("Message");

    Ask("A fair price", {"Sell"});
    Back();
    WaitUntilGone("Message");
    // Both alerts had a "Sell" action, so an empty list shows that neither way out ran it.
    EXPECT_THAT(_chosen, IsEmpty());
}

TEST_F(Alerts, WithoutActionsThereIsOnlyContinue)
{
    Alert::Show({.Title = "Sold", .Message = "The pedlar tips his hat.", .ShowClose = false});
    Settle();
    // With no actions given, the first button still appears, under a label of its own, so the
    // alert can be dismissed even without a close button.
    EXPECT_EQ(TextOf("First"), "Continue");
    EXPECT_FALSE(IsVisible("Second"));
    EXPECT_FALSE(IsVisible("CloseButton"));

    Tap("First");
    WaitUntilGone("Message");
}

TEST_F(Alerts, ASecondAlertTakesOverTheOpenWindow)
{
    Ask("A fair price", {"Sell", "Haggle", "Keep it"});
    Ask("Last offer", {"Take it", "Leave it"});
    // The second question reuses the open window, so the count stays at one. Whatever the three
    // answers left behind has to go: the third button hides, and the first now runs "Take it", not
    // "Sell".
    EXPECT_EQ(Windows->ActiveWindows(), 1);
    EXPECT_FALSE(IsVisible("Third"));

    Tap("First");
    Settle();
    EXPECT_THAT(_chosen, ElementsAre("Take it"));
}

TEST_F(Alerts, TheThirdButtonsHolderComesBackInAReusedWindow)
{
    // Wraps the usual popup and adds a ThirdContainer, the holder that the test below looks at.
    const std::string path = AddTemplate(
        "Test/Alert", "{use: ui_bundle/UI/Windows/GenericPopupDialogue, children: {ThirdContainer: {rect: fill}}}");
    const auto holderShowsFor = [&](const List<std::string>& labels) {
        // The actions are default-made, since just their number matters here: one for each label.
        Alert::Show({.PrefabName = path, .WindowActions = List<Alert::Action>(labels.size()), .ButtonInfo = labels});
        return OpenWindow<AlertController>(path)->ThirdContainer->IsActiveSelf();
    };
    // Two answers come first, to hide the holder. The call with three then has to show it again,
    // and would fail if the window merely left it as it was.
    EXPECT_FALSE(holderShowsFor({"Sell", "Keep it"}));
    EXPECT_TRUE(holderShowsFor({"Sell", "Haggle", "Keep it"}));
}

TEST_F(Alerts, OneRaisedByAnothersButtonStaysUp)
{
    // The second alert is raised from inside the first one's action, while the first is being
    // dealt with.
    Alert::Show("A fair price", "Will you sell?", "Sell", [] { Alert::Show({.Title = "Sold"}); });
    Settle();
    Tap("First");
    // Two seconds leave room for any late closing by the first alert, which must not take the
    // second down with it.
    RunFor(2);
    EXPECT_EQ(TextOf("Title"), "Sold");
    EXPECT_TRUE(Windows->IsWindowOpen("UI/Windows/GenericPopupDialogue"));

    Tap("First");
    WaitUntilGone("Title");
}

TEST_F(Alerts, CanBeAnsweredWhileTheGameIsBusy)
{
    Ask("A fair price", {"Sell"});
    // The alert is already open when the game turns busy, and its button must still take the tap.
    ShowBusy();
    Tap("First");
    Settle();
    EXPECT_THAT(_chosen, ElementsAre("Sell"));
}

TEST_F(Alerts, TheUnansweredActionRunsOnceWhenNoAnswerWasChosen)
{
    int unanswered = 0;
    const auto question = [&](std::string title) {
        return Alert::Config{.Title = std::move(title),
            .WindowActions = {[this] { _chosen.Add("Sell"); }, [this] { _chosen.Add("Keep it"); }},
            .ButtonInfo = {"Sell", "Keep it"},
            .Unanswered = [&unanswered] { ++unanswered; }};
    };
    // Each entry ends the question in another way, and a tap on an answer is the one ending that
    // must not count as unanswered. A map walks its keys in alphabetical order, so the endings run
    // in that order and each has to start from cleared counters.
    const std::map<std::string, std::function<void()>> endings = {
        {"answered", [] { Tap("Second"); }},
        {"closed", [] { Tap("CloseButton"); }},
        {"backed out of", [] { Back(); }},
        {"taken over", [] { Alert::Show({.Title = "The pedlar has gone", .ShowClose = false}); }},
        {"swept", [this] { Windows->CloseAllWindows(UILayer::CRITICAL); }},
    };
    for (const auto& [ending, end] : endings) {
        unanswered = 0;
        _chosen.Clear();
        Alert::Show(question("A fair price"));
        Settle();
        end();
        Settle();
        // Being taken over leaves the newer alert on screen. Its first button closes it, so that
        // the next ending starts without a window.
        if (IsVisible("Message"))
            Tap("First");
        WaitUntilGone("Message");
        EXPECT_EQ(unanswered, ending == "answered" ? 0 : 1) << ending;
        EXPECT_EQ(_chosen.Count(), ending == "answered" ? 1 : 0) << ending;
    }

    // A lasting alert keeps the question from showing at all.
    unanswered = 0;
    Alert::Show({.Title = "Gone", .ShowClose = false, .Lasting = true});
    Settle();
    Alert::Show(question("A fair price"));
    // There is no Settle before this check: the refused question has to report itself unanswered
    // within the call to Show.
    EXPECT_EQ(unanswered, 1);
    EXPECT_EQ(TextOf("Title"), "Gone");
}

}  // namespace
