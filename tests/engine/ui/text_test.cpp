#include "engine/ui/text.h"

#include "engine/ui/theme.h"
#include "tests/support/canvas_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    static Ref<Text> Make(std::string_view keys)
    {
        return BuildFromYaml(fmt::format("{{use: ui/kit/canvas, children: {{Words: {{{}}}}}}}", keys))
            ->GetComponentInChildren<Text>();
    }

    static RichText Parse(std::string_view markup) { return RichText::Parse(markup, Theme::FindColor); }
};

TEST_F(TextTest, TagsStyleTheirSpans)
{
    const RichText text = Parse(R"(a<#FF0000>b<color=good>c</color>d</color><font="bold" material="m">e</font>)"
                                R"(<sprite="currency" index=2><link="id">f</link>)");
    EXPECT_EQ(text.Plain(), "abcdef");
    EXPECT_EQ(text.SpanAt(0).color, std::nullopt);
    EXPECT_EQ(text.SpanAt(1).color, Color::Red);
    EXPECT_EQ(text.SpanAt(2).color, Theme::FindColor("good"));
    EXPECT_EQ(text.SpanAt(3).color, Color::Red);
    EXPECT_EQ(text.SpanAt(4).color, std::nullopt);
    EXPECT_EQ(text.SpanAt(4).font, "bold");
    EXPECT_EQ(text.SpanAt(4).material, "m");
    EXPECT_EQ(text.SpanAt(5).spriteIndex, 2);
    EXPECT_EQ(text.SpanAt(6).link, "id");
}

TEST_F(TextTest, WhatIsNoTagAndWhatPlayersTypeShowAsWritten)
{
    for (const char* broken : {"1 < 2 > 0", "<>", "<color=nosuch>x", "<#12>", "<sprite=\"currency\">", "<font=\"x"})
        EXPECT_EQ(Parse(broken).Plain(), broken);

    const std::string typed = "</noparse><#FF0000>red<sprite=\"currency\" index=0>";
    EXPECT_EQ(Parse(EscapeRichText(typed)).Plain(), typed);
    const Ref<Text> text = Make("Text: {Literal: true}");
    text->SetText(typed);
    EXPECT_EQ(text->PlainText(), typed);
}

TEST_F(TextTest, EveryFontHasGlyphsForEveryLanguage)
{
    for (const char* style : {"body", "title", "story", "number"}) {
        const Ref<Text> text = Make(fmt::format("style: {}, text: Aé ЖЫ 등불 灯笼 燈籠", style));
        ASSERT_EQ(std::ssize(text->Layout().glyphs), text->CharacterCount());
        for (const PlacedGlyph& placed : text->Layout().glyphs)
            EXPECT_NE(placed.glyph.index, 0u) << style << ", character " << placed.glyph.character;
    }
}

TEST_F(TextTest, WrapsThenShrinksThenAbbreviates)
{
    const Ref<Text> text = Make("rect: {center: [200, 100]}, text: Every road has a lantern");
    EXPECT_EQ(text->Layout().lineCount, 2);
    EXPECT_EQ(text->Layout().size, text->FontSize());
    EXPECT_FALSE(text->Layout().splitsWord) << "It breaks between words";

    text->RectTransform()->SetSize({220, 26});
    EXPECT_EQ(text->Layout().lineCount, 1);
    EXPECT_LT(text->Layout().size, text->FontSize());
    EXPECT_FALSE(text->Layout().overflows);

    text->SetShrink(1);
    text->SetEllipsis(true);
    EXPECT_EQ(text->Layout().lineCount, 1);
    EXPECT_LE(text->Layout().end.x, 110);

    text->RectTransform()->SetSize({100, 100});
    text->SetText("林中灯笼，很亮");
    ASSERT_EQ(text->Layout().lineCount, 2);
    EXPECT_EQ(text->Layout().glyphs[3].pen.y, text->Layout().glyphs[4].pen.y) << "A comma never begins a line";
}

TEST_F(TextTest, AWordWiderThanTheBoxBreaksRatherThanShrinkingToNothing)
{
    const Ref<Text> text = Make("rect: {center: [300, 700]}, text: " + std::string(200, 'w'));
    EXPECT_EQ(text->Layout().size, text->FontSize());
    EXPECT_GT(text->Layout().lineCount, 2);
    EXPECT_TRUE(text->Layout().splitsWord);

    // A word that fits once the text is smaller still shrinks rather than breaks.
    text->SetText("Lanternlighters");
    text->RectTransform()->SetSize({text->PreferredWidth() * 0.8f, 100});
    EXPECT_LT(text->Layout().size, text->FontSize());
    EXPECT_EQ(text->Layout().lineCount, 1);
    EXPECT_FALSE(text->Layout().splitsWord);
}

TEST_F(TextTest, HiddenCharactersLeaveTheOthersInPlace)
{
    const Ref<Text> text = Make("style: ink, text: <color=red>ab</color>cd");
    const std::vector<Quad> all = text->Quads(1);
    text->SetVisibleCharacters(3);
    ASSERT_EQ(text->Quads(1).size(), 3u);
    EXPECT_EQ(text->Quads(1).back().Corners, all[2].Corners);
    EXPECT_EQ(text->CharacterCount(), 4);
}

TEST_F(TextTest, FindsTheLinkUnderThePointer)
{
    const Ref<Text> text = Make(R"(align: left, text: '<link="terms">Terms</link> and more')");
    EXPECT_EQ(text->LinkAt({20, 360}), "terms");
    EXPECT_EQ(text->LinkAt({130, 360}), std::nullopt);
    EXPECT_EQ(text->LinkAt({20, 420}), std::nullopt);
}

TEST_F(TextTest, OwnColourOutlastsTheStyleInAnyOrder)
{
    EXPECT_EQ(Make("text: a, color: good, style: ink")->GetColor(), Theme::FindColor("good"));
    EXPECT_EQ(Make("text: a, style: ink")->GetColor(), Theme::FindColor("ink"));
}

}  // namespace
}  // namespace engine
