// A whole window in miniature, written as game code is meant to be.

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "tests/support/engine_test.h"

namespace window_sample {

/// Stands in for the server, and for the indicator that blocks input until it answers.
struct Server {
    // A single slot: a later claim overwrites the callback of an earlier one. It stays set after a
    // call, so whatever it captures lives until the slot is assigned again.
    std::function<void(int coins)> Answer;
    bool Busy = false;
} server;

/// Stands in for a text.
class SampleLabel : public Component {
public:
    static void Describe(base::Type<SampleLabel>& type) { type.Base<Component>().Field("Text", &SampleLabel::Text); }

    std::string Text;
};

/// Stands in for a button.
class SampleButton : public Component {
public:
    static void Describe(base::Type<SampleButton>& type)
    {
        type.Base<Component>().Field("Clicked", &SampleButton::Clicked);
    }

    Event<> Clicked;
};

/// What all windows share.
class SampleWindow : public Component {
public:
    static void Describe(base::Type<SampleWindow>& type)
    {
        type.Base<Component>().Field("OutroSeconds", &SampleWindow::OutroSeconds).Method("Close", &SampleWindow::Close);
    }

    // Destroys the whole object and this component with it, so a caller should touch no members
    // afterwards.
    void Close() { Destroy(Object()); }

    float OutroSeconds = 0;

protected:
    Routine PlayOutro() { co_await Seconds(OutroSeconds); }
};

/// Shows a bounty and pays it out.
class BountyPopup : public SampleWindow {
public:
    static void Describe(base::Type<BountyPopup>& type);

    void OnClaim();

    Ref<SampleLabel> Title;
    Ref<SceneObject> Chest;

private:
    Routine Celebrate(int coins);
};

void BountyPopup::Describe(base::Type<BountyPopup>& type)
{
    type.Base<SampleWindow>()
        .Field("Title", &BountyPopup::Title)
        .Field("Chest", &BountyPopup::Chest)
        .Method("OnClaim", &BountyPopup::OnClaim);
}

void BountyPopup::OnClaim()
{
    server.Busy = true;
    // The callback sits in a global and can run after the popup was destroyed. Keep is what lets
    // it still use `this` then, if only to ask IsAlive().
    server.Answer = Keep(this, [this](int coins) {
        server.Busy = false;  // Even when the popup has closed: the indicator blocks all input.
        if (IsAlive())
            StartRoutine(Celebrate(coins));
    });
}

Routine BountyPopup::Celebrate(int coins)
{
    // Runs within the call that delivers the answer, up to the first co_await, so the chest shows
    // before another frame has passed.
    Chest->SetActive(true);
    co_await Seconds(0.5f);
    Title->Text = base::Format("{0} coins", coins);
    co_await PlayOutro();
    // Must come last, because it destroys the object this routine belongs to.
    Close();
}

// The keys give users of the template short names: `label` writes the text of the child, `onClick`
// connects to the event of the button.
constexpr auto ButtonTemplate = R"(
SampleButton: {}
keys: {label: Label/SampleLabel.Text, onClick: SampleButton.Clicked}
children:
  Label: {SampleLabel: {}}
)";

// Children of a template that uses this one go under Frame, hence the path
// "Bounty(Clone)/Frame/Title".
constexpr auto PopupTemplate = R"(
SampleWindow: {OutroSeconds: 1}
slot: Frame
children:
  Frame: {}
  Close: {use: sample/button, onClick: Close}
)";

constexpr auto BountyTemplate = R"(
use: sample/popup
BountyPopup: {}
children:
  Title: {SampleLabel: {Text: Bounty}}
  Chest: {active: false}
  Claim: {use: sample/button, label: Claim, onClick: OnClaim}
)";

class WindowSample : public EngineTest {
protected:
    WindowSample()
    {
        engine::ContentIndex::Add("sample/button.yaml", ButtonTemplate);
        engine::ContentIndex::Add("sample/popup.yaml", PopupTemplate);
        // The tests ask for "sample/bounty" in lower case, while the object takes its name from
        // the spelling here.
        engine::ContentIndex::Add("sample/Bounty.yaml", BountyTemplate);
    }

    // The server is global, so a callback or a busy flag left behind would leak into the next
    // test.
    ~WindowSample() override { server = {}; }

    static void Click(const Ref<BountyPopup>& popup, std::string_view button)
    {
        popup->Object()->FindDescendant(button)->GetComponent<SampleButton>()->Clicked();
    }
};

TEST_F(WindowSample, PaysOutAndClosesFromInsideItsOwnRoutine)
{
    const Ref<BountyPopup> popup = Instantiate<BountyPopup>("sample/bounty");
    // A second copy shows that paying out one popup leaves the text of the other alone.
    const Ref<BountyPopup> other = Instantiate<BountyPopup>("sample/bounty");
    EXPECT_EQ(popup->Title->Object()->Path(), "Bounty(Clone)/Frame/Title");

    Click(popup, "Claim");
    server.Answer(25);
    EXPECT_TRUE(popup->Chest->IsActiveSelf());

    // The text changes after 0.5 s and the outro takes 1 s more, so at 1 s the popup still stands
    // and at 2 s it is gone.
    RunFor(1);
    EXPECT_EQ(popup->Title->Text, "25 coins");
    RunFor(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(other->Title->Text, "Bounty");
}

TEST_F(WindowSample, HearsTheAnswerAfterItWasDestroyed)
{
    const Ref<BountyPopup> popup = Instantiate<BountyPopup>("sample/bounty");
    Click(popup, "Claim");
    Click(popup, "Close");
    RunFrames();
    ASSERT_FALSE(popup);
    ASSERT_TRUE(server.Busy);

    server.Answer(25);
    EXPECT_FALSE(server.Busy);
}

}  // namespace window_sample
