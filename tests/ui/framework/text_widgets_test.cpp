#include "platform/services/stand_in.h"
#include "tests/support/expected_error.h"
#include "tests/support/window_test.h"
#include "ui/framework/widgets/text/rich_text_extension.h"
#include "ui/framework/widgets/text/sale_text_controller.h"
#include "ui/framework/widgets/text/text_callout_widget_controller.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/widgets/text/text_validation_controller.h"

namespace {

using TextWidgets = WindowTest;

TEST_F(TextWidgets, ALabelCountsFromWhatItShows)
{
    struct Case {
        const char *From, *To, *Halfway;
    };
    const auto label = Place<engine::Text>("text: '0'");
    // Midway from 120 to 95 is 107.5, shown as 107. In a pair both numbers count: 3 to 14 passes
    // 8.5 and 10 to 21 passes 15.5, shown as 8/15. Where a side is no number, as in Max or 3/x,
    // the target appears without counting.
    for (const auto& [from, to, halfway] :
        {Case{"120", "95", "107"}, {"3/10", "14/21", "8/15"}, {"7", "Max", "Max"}, {"3/x", "4/9", "4/9"}}) {
        label->SetText(from);
        RichTextExtension::Animate(label, to, 1);
        RunFrames(14);
        EXPECT_EQ(label->GetText(), halfway);
        RunFor(1);
        EXPECT_EQ(label->GetText(), to);
    }

    label->SetText("1,250");
    const ExpectedError error("Unhandled text formats for TextAnimController");
    RichTextExtension::Animate(label, "1,500", 1);
    EXPECT_EQ(label->GetText(), "1,500");
}

TEST_F(TextWidgets, ACountWaitsStopsAndGivesWayToTheNext)
{
    const auto label = Place<engine::Text>("text: '0'");
    int completions = 0;
    // The count lasts 0.5 seconds after a delay of 1, so at 0.9 the label still shows its start.
    // The target is odd and above 2^24, which a float cannot hold exactly, so the last digit
    // proves the end value is not rounded.
    RichTextExtension::Animate(label, 0, 20'000'001, [&] { ++completions; }, 0.5f, 1);
    RunFor(0.9);
    EXPECT_EQ(label->GetText(), "0");
    RunFor(1);
    EXPECT_EQ(label->GetText(), "20000001");

    RichTextExtension::Animate(label, "0", 1);
    // This count replaces the one just begun. It has no distance to cover, yet its completion must
    // still run, which makes two in all.
    RichTextExtension::Animate(label, 5, 5, [&] { ++completions; }, 1);
    RunFor(1.5);
    EXPECT_EQ(label->GetText(), "5");
    EXPECT_EQ(completions, 2);

    RichTextExtension::Animate(label, "95", 1, true);
    // Skipping drops the count where it stands: the label keeps its 5 and 95 does not turn up
    // later.
    RichTextExtension::SkipAnimation(label);
    RunFor(2.5);
    EXPECT_EQ(label->GetText(), "5");
}

TEST_F(TextWidgets, ANameIsCheckedAsItIsTyped)
{
    const auto check = Place<TextValidationController>("use: ui/kit/name_input");
    // Pattern, typed name and expected warning. The owl after five letters makes six characters to
    // a reader, yet the length warning comes, so it counts for more than one. The pattern of small
    // letters turns down the space in "al o".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "Al", "A name has 3 to 6 characters."},
        {"", "", "Please write something here."},
        {"", "Al o!", ""},
        {"", "!Alma", "Please use only letters and digits."},
        {"", "Almas🦉", "A name has 3 to 6 characters."},
        {"^[a-z]+$", "al o", "Please use only letters and digits."},
        {"([a-z", "Alma", ""},
    };
    for (const auto& [pattern, name, warning] : cases) {
        check->Init({.RegexPattern = pattern, .MinCharacters = 3, .MaxCharacters = 6});
        Type(check->Object()->Name(), name);
        // The label is read while visible, so a hidden warning counts as none, and no warning must
        // go together with a valid name.
        EXPECT_EQ(IsVisible("WarningText") ? TextOf("WarningText") : "", warning) << name;
        EXPECT_EQ(check->IsValid(), *warning == '\0') << name;
    }

    check->OverrideValid(false);
    EXPECT_FALSE(check->IsValid());
    EXPECT_EQ(check->TextToValidate->color(), check->InvalidTextColor);
    EXPECT_EQ(TextOf("WarningText"), "That name cannot be used. Try another.");
}

TEST_F(TextWidgets, AnEditThatWasCancelledHasNoEnd)
{
    const auto input = Place<TextInputWidgetController>("use: ui/kit/text_input");
    List<std::string> sent;
    input->RegisterOnEndEdit([&] { sent.Add(input->GetCurrentText()); });
    Type(input->Object()->Name(), "Good evening");
    // Typing ends the first edit and sends its text. The second is given up with the back key,
    // which must not send the text again.
    input->FocusOnInputField();
    Back();
    EXPECT_THAT(sent, testing::ElementsAre("Good evening"));
}

TEST_F(TextWidgets, ACalloutLetsTapsThroughAndGoesByItself)
{
    Place("{use: ui/kit/button, rect: {center: [200, 60], at: [0, 90]}}");
    bool done = false;
    TextCalloutWidgetController::ShowTextCallout("Your satchel is full", [&] { done = true; });
    Settle();
    Snapshot("callout");
    EXPECT_EQ(TextOf("CalloutText"), "Your satchel is full");
    EXPECT_TRUE(IsTappable("Plate"));

    RunFor(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(Windows->ActiveWindows(UILayer::POPUP), 0);
}

TEST_F(TextWidgets, APriceIsEitherPlainOrOnSale)
{
    const auto price = Place<SaleTextController>("use: ui/kit/price");
    const auto shown = [] { return Tree().Map([](const drive::TreeLine& line) { return line.Text; }); };
    price->SetText("120", "90");
    EXPECT_THAT(shown(), testing::ElementsAre("120", "90"));
    // A single price has to undo the sale as well, or the old second text would remain.
    price->SetText("150");
    EXPECT_THAT(shown(), testing::ElementsAre("150"));
}

TEST_F(TextWidgets, OnlyATapOnALinkToTheWebOpensIt)
{
    const auto label = Place<engine::Text>("{rect: {center: [400, 60]}, text: '', RichTextLink: {}}");
    // The label is tapped with plain text, a file link and a web link in turn, and just the last
    // may reach the browser.
    for (const char* text : {"The terms of the road", R"(<link="file:///etc/passwd">The terms of the road</link>)",
             R"(<link="https://example.org/terms">The terms of the road</link>)"}) {
        label->SetText(text);
        RunFrames();
        Tap(label->Object()->Name());
    }
    EXPECT_THAT(platform::StandIn::Calls("Browser.Open"), testing::ElementsAre("https://example.org/terms"));
}

}  // namespace
