#include "engine/ui/text.h"

#include "base/type.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/lettering.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

Text::Localizer localizer = nullptr;

}  // namespace

void Text::Describe(base::Type<Text>& type)
{
    type.Base<Graphic>()
        .Property("Style", &Text::Style, &Text::SetStyle)
        .Field("Text", &Text::_text)
        .Field("Label", &Text::_label)
        .Field("Literal", &Text::_literal)
        .Field("Size", &Text::_size)
        .Field("Align", &Text::_align)
        .Field("Wrap", &Text::_wrap)
        .Field("Shrink", &Text::_shrink)
        .Field("Ellipsis", &Text::_ellipsis)
        .Property("VisibleCharacters", &Text::VisibleCharacters, &Text::SetVisibleCharacters);
}

void Text::SetLocalizer(Localizer localize)
{
    localizer = localize;
}

void Text::Relocalize()
{
    for (const Ref<Text>& text : FindComponents<Text>(IncludeInactive)) {
        if (!text->_label.empty())
            text->Reshape();
    }
}

Text::Text()
    : _style(Theme::Get().DefaultStyle())
{
    Graphic::SetColor(_style->Color);
    TakesHits = false;
}

const std::string& Text::GetText() const
{
    if (_label.empty())
        return _text;
    if (!_localized)
        _localized = localizer ? localizer(_label) : _label;
    return *_localized;
}

void Text::SetText(const std::string& text)
{
    if (_label.empty() && _text == text)
        return;
    _text = text;
    _label.clear();
    Reshape();
}

void Text::SetLabel(const std::string& label)
{
    _label = label;
    _text.clear();
    Reshape();
}

void Text::SetLiteral(bool literal)
{
    if (std::exchange(_literal, literal) != literal)
        Reshape();
}

void Text::SetStyle(const std::string& name)
{
    _style = Theme::Get().Style(name);
    if (!_hasOwnColor)
        Graphic::SetColor(_style->Color.WithAlpha(Alpha()));
    Reshape();
}

void Text::SetColor(Color color)
{
    _hasOwnColor = true;
    Graphic::SetColor(color);
}

void Text::SetFont(Ptr<Font> font)
{
    _font = std::move(font);
    Reshape();
}

void Text::SetFontSize(float size)
{
    SetForLayout(_size, std::optional(size));
    InvalidateQuads();
}

void Text::SetWrap(bool wrap)
{
    SetForLayout(_wrap, wrap);
    InvalidateQuads();
}

float Text::ContentLength(Dimension dimension, float across) const
{
    const bool wraps = _wrap && dimension == Vertical && across > 0;
    return Shaped().shaped.Measure(ReadableSize(), _style->LineHeight, wraps ? across : TextBox::Unlimited)[dimension];
}

float Text::ReadableSize() const
{
    return std::max(FontSize(), SmallestReadableSize());
}

float Text::SmallestReadableSize() const
{
    const Theme& theme = Theme::Get();
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return 0;
    const Font& font = _font ? *_font : *theme.FindFont(_style->Font);
    const float pixels
        = std::max(theme.SmallestLine() / _style->LineHeight, theme.SmallestCapital() / font.CapitalHeight());
    return pixels / pixelsPerUnit;
}

float Text::PixelsPerUnit() const
{
    // Every layout asks, many times a frame; the canvas places its texts anew once a frame at most.
    if (_measuredInFrame != Time::FrameCount()) {
        _measuredInFrame = Time::FrameCount();
        // Its words are drawn larger or smaller with it, so what was laid out to their size is laid out again.
        const float measured = MeasurePixelsPerUnit();
        if (std::exchange(_pixelsPerUnit, measured) != measured)
            const_cast<Text*>(this)->InvalidateLayout();
    }
    return _pixelsPerUnit;
}

float Text::MeasurePixelsPerUnit() const
{
    const Ref<Canvas> canvas = Canvas::RootOf(Object());
    if (!canvas || (canvas->Mode != CanvasMode::Overlay && !canvas->ViewCamera()))
        return 0;
    const SceneObject& object = *Object();
    // How tall a letter stands is what counts, on a page that leans away from the eye too: across the whole
    // rectangle where it has one, for that is where the letters lie.
    const Rect area = Area();
    const float pixels = !area.IsEmpty() ? ScreenRectOf(Object()).height / area.height
                                         : Length(canvas->WorldToScreen(object.TransformPoint({0, 1, 0}))
                                               - canvas->WorldToScreen(object.TransformPoint(Vec3(0))));
    // Rounded down, in small steps, so that a popup that grows into place lays its words out again a few times, not
    // on every frame, and never smaller than they should be.
    constexpr float StepsPerDoubling = 16;
    return pixels > 0 ? std::exp2(std::floor(std::log2(pixels) * StepsPerDoubling) / StepsPerDoubling) : 0;
}

const TextLayout& Text::Layout() const
{
    if (const TextBox box = Box(); _laidOutIn != box) {
        _layout = Shaped().shaped.LayOut(box);
        _laidOutIn = box;
    }
    return _layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const
{
    const std::optional<Vec2> point = ScreenToLocal(Object(), screenPoint);
    const std::optional<size_t> character = point ? Layout().CharacterAt(*point) : std::nullopt;
    return character ? Shaped().rich.SpanAt(*character).link : std::nullopt;
}

void Text::OnEnabled()
{
    InvalidateLayout();
}

void Text::Build(std::vector<Quad>& quads, float pixelsPerUnit)
{
    Lettering(Shaped().rich, Layout(), *_style, _visibleCharacters).AddTo(quads, pixelsPerUnit);
}

const Text::Content& Text::Shaped() const
{
    if (_content)
        return *_content;
    const Theme& theme = Theme::Get();
    RichText rich = _literal ? RichText::Literal(GetText()) : RichText::Parse(GetText(), Theme::FindColor);
    const auto fontOf = [&](const TextSpan& span) -> const Font& {
        if (const Font* chosen = theme.FindFont(span.font))
            return *chosen;
        return _font ? *_font : *theme.FindFont(_style->Font);
    };
    ShapedText shaped(rich, fontOf, _style->LetterSpacing);
    return _content.emplace(std::move(rich), std::move(shaped));
}

TextBox Text::Box() const
{
    // A label without a rectangle of its own hangs from a point, and has nothing to fit into.
    const bool isBounded = !Area().IsEmpty();
    const float smallest = SmallestReadableSize();
    const float size = std::max(FontSize(), smallest);
    return {.area = Area(),
        .alignment = PointOf(_align),
        .size = size,
        .minSize = isBounded ? std::min(size, std::max(FontSize() * _shrink, smallest)) : size,
        .lineHeight = _style->LineHeight,
        .wrap = _wrap && isBounded,
        .ellipsis = _ellipsis && isBounded};
}

void Text::Reshape()
{
    _localized.reset();
    _content.reset();
    _laidOutIn.reset();
    InvalidateQuads();
    InvalidateLayout();
}

}  // namespace engine
