#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// A label in one of the theme's styles. It wraps in its rectangle, and shrinks when that is not enough, though never
/// below what the theme lets be read on the screen; a word that is wider than the rectangle even at the smallest size
/// is broken instead.
/// `RichText` lists the tags that it understands. It takes no hits unless told to.
class Text final : public Graphic, public ILayoutContent {
public:
    using Localizer = std::string (*)(const std::string& label);

    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    static void Describe(base::Type<Text>& type);

    /// Sets what turns labels into texts.
    static void SetLocalizer(Localizer localize);
    /// Has every label looked up again, after the language's texts have changed.
    static void Relocalize();

    Text();

    const std::string& GetText() const;
    /// Shows the text as it is; that ends the showing of a label.
    void SetText(const std::string& text);
    /// A text with ids in it, which shows in the player's language.
    const std::string& Label() const { return _label; }
    void SetLabel(const std::string& label);
    /// Without the tags.
    std::string PlainText() const { return Shaped().rich.Plain(); }

    /// While true, tags show as they are written. For whatever players type.
    bool IsLiteral() const { return _literal; }
    void SetLiteral(bool literal);

    const std::string& Style() const { return _style->Name; }
    /// Throws for a name that the theme lacks. What was set on this label itself stays.
    void SetStyle(const std::string& name);
    void SetColor(Color color) override;
    float FontSize() const { return _size.value_or(_style->Size); }
    /// The size that it is set in: the font size, or more where that would draw it smaller on the screen than the
    /// theme lets words be read.
    float ReadableSize() const;
    /// The height that each line takes.
    float LineHeight() const { return FontSize() * _style->LineHeight; }
    void SetFontSize(float size);
    /// Stands in for the style's font.
    void SetFont(Ptr<Font> font);
    void SetAlign(Alignment align) { SetForDrawing(_align, align); }
    Alignment Align() const { return _align; }
    void SetWrap(bool wrap);
    /// The smallest share of the font size that it shrinks to; 1 for none.
    void SetShrink(float share) { SetForDrawing(_shrink, share); }
    void SetEllipsis(bool ellipsis) { SetForDrawing(_ellipsis, ellipsis); }

    /// Inline sprites count, tags do not.
    int CharacterCount() const { return static_cast<int>(Shaped().rich.characters.size()); }
    /// Hides the characters after so many, without moving any.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { SetForDrawing(_visibleCharacters, count); }

    /// On one line for each line break.
    float PreferredWidth() const { return ContentLength(Horizontal, AnyLength); }
    /// At the present width.
    float PreferredHeight() const { return ContentLength(Vertical, Area().width); }
    float ContentLength(Dimension dimension, float across) const override;
    /// Where the characters lie, in the object's own space.
    const TextLayout& Layout() const;
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

private:
    struct Content {
        RichText rich;
        ShapedText shaped;
    };

    void OnEnabled() override;
    void OnDisabled() override { InvalidateLayout(); }
    void Build(std::vector<Quad>& quads, float pixelsPerUnit) override;
    bool IsOutdated() const override { return _laidOutIn != Box(); }

    const Content& Shaped() const;
    TextBox Box() const;
    /// The least size that the theme lets it be read at, where it is now seen; 0 where it is not.
    float SmallestReadableSize() const;
    /// Screen pixels to a unit of its own rectangle, upwards; 0 where it is seen through no camera.
    float PixelsPerUnit() const;
    float MeasurePixelsPerUnit() const;
    void Reshape();

    std::string _text;
    std::string _label;
    Ptr<const TextStyle> _style;
    Ptr<Font> _font;
    std::optional<float> _size;
    Alignment _align = Alignment::Center;
    float _shrink = 0.6f;
    int _visibleCharacters = AllCharacters;
    bool _wrap = true;
    bool _ellipsis = false;
    bool _literal = false;
    bool _hasOwnColor = false;

    mutable std::optional<std::string> _localized;
    mutable std::optional<Content> _content;
    mutable std::optional<TextBox> _laidOutIn;
    mutable float _pixelsPerUnit = 0;
    mutable int _measuredInFrame = -1;
    mutable TextLayout _layout;
};

}  // namespace engine
