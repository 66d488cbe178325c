/*
 * Edits one line of text that is stored as UTF-8 but indexed by characters. Typing, erasing and
 * cancelling all go through SetValue, which filters and cuts the text, puts the caret back in
 * range and then tells the listeners. Each move of the caret ends in ShowValue, which picks the
 * stretch of text that the label shows. Focus opens an edit, Tick feeds it the typed events, and
 * EndEdit closes it whatever the cause.
 */
#include "engine/ui/widgets/input_field.h"

#include "base/type.h"
#include "base/utf8.h"
#include "engine/input/pointer_routing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

namespace utf8 = base::utf8;

constexpr float BlinkSeconds = 1;
/// No field is wide enough for more, and a pasted page must not be measured whole.
constexpr int MostShownCharacters = 256;

std::u32string Printable(std::string_view text)
{
    std::u32string characters = utf8::Decode(text);
    // Line breaks and tabs are dropped, not replaced: "a\nb" becomes "ab".
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return characters;
}

/// The first number of the range for which the test holds, given that it then holds for all later ones; else `last`.
template<class Test>
int FirstWhere(int first, int last, Test test)
{
    // A binary search that never tests `last` itself. For the range 0 to 8 and a test that holds
    // from 5 on, it tries 4, 6 and 5 and returns 5.
    while (first < last) {
        const int middle = (first + last) / 2;
        if (test(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

}  // namespace

void InputField::Describe(base::Type<InputField>& type)
{
    type.Base<Control>()
        .Field("value", &InputField::_value)
        .Field("Label", &InputField::Label)
        .OptionalField("Placeholder", &InputField::Placeholder)
        .OptionalField("Caret", &InputField::Caret)
        .Field("limit", &InputField::CharacterLimit)
        .Field("onValueChanged", &InputField::ValueChanged)
        .Field("onEndEdit", &InputField::EditEnded);
}

void InputField::SetValue(std::string_view value)
{
    std::u32string characters = Printable(value);
    if (CharacterLimit > 0)
        characters = characters.substr(0, CharacterLimit);
    const std::string before = std::exchange(_value, utf8::Encode(characters));
    // The caret may now lie behind a shorter text. It is clamped and the label refreshed before
    // the listeners are called, so they find the field in order.
    MoveCaret(_caret);
    if (_value != before)
        ValueChanged(_value);
}

void InputField::Focus()
{
    if (!IsActiveAndEnabled() || !IsInteractable() || _focused)
        return;
    SetSelectedObject(Object());
    _focused = true;
    _cancelled = false;
    _valueBeforeEdit = _value;
    MoveCaret(utf8::Length(_value));
}

void InputField::OnPointerClick(const PointerEvent& pointer)
{
    const std::optional<Vec2> point = ScreenToLocal(Label, pointer.Position);
    // The click that begins an edit leaves the caret at the end; only later clicks place it.
    if (!_focused || !point) {
        Focus();
        return;
    }
    const int end = _firstShown + Label->CharacterCount();
    // The middle of a character decides. With cells from 0 to 10 and 10 to 20, a click at 4 puts
    // the caret before the first, one at 7 behind it, and one past 15 behind both.
    MoveCaret(FirstWhere(_firstShown, end, [&](int at) { return (CaretX(at) + CaretX(at + 1)) / 2 > point->x; }));
}

void InputField::OnEnabled()
{
    Label->SetLiteral(true);
    Label->SetWrap(false);
    Label->SetShrink(1);
    ShowValue();
}

void InputField::Tick()
{
    for (const platform::InputEvent& event : Input::Typed()) {
        // Asked for each event, since Enter or Escape may end the edit halfway through the frame's
        // input; what follows is then not for this field.
        if (!_focused)
            return;
        if (event.Type == platform::InputEvent::Kind::Text)
            Insert(event.Text);
        else
            PressKey(event.Code);
    }
}

void InputField::LateTick()
{
    // The label's width can change without any edit, and the stretch of text that fits changes
    // with it.
    if (Label->Area().width != _shownAtWidth)
        ShowValue();
    if (!Caret)
        return;
    // The caret shows for the first half of each second since its last move, so it is visible
    // while it moves.
    Caret->SetActive(_focused && base::Repeat(Time::Unscaled() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2);
    if (Caret->IsActiveSelf())
        Caret->SetPosition(Label->Object()->TransformPoint({CaretX(_caret), Label->Area().Center().y, 0}));
}

void InputField::Insert(std::string_view typed)
{
    std::u32string characters = utf8::Decode(_value);
    std::u32string inserted = Printable(typed);
    // Only the inserted part is cut: with a limit of 10 and 8 characters present, a paste adds its
    // first 2. Left to SetValue, the cut would take the end of the old text. The 0 guards a text
    // already over the limit, as a negative count would turn into a huge one.
    if (CharacterLimit > 0)
        inserted = inserted.substr(0, std::max(CharacterLimit - static_cast<int>(characters.size()), 0));
    characters.insert(_caret, inserted);
    // Moved before SetValue, which clamps the caret to the new length and calls the listeners.
    _caret += static_cast<int>(inserted.size());
    SetValue(utf8::Encode(characters));
}

void InputField::Erase(int index)
{
    std::u32string characters = utf8::Decode(_value);
    // Backspace at the start asks for -1 and Delete at the end for the length; both do nothing.
    if (index < 0 || index >= std::ssize(characters))
        return;
    _caret = index;
    SetValue(utf8::Encode(characters.erase(index, 1)));
}

void InputField::PressKey(Key key)
{
    // What is typed into the field means nothing to the rest of the game; above all, the back key closes no window.
    Input::ConsumeKey(key);
    switch (key) {
    case Key::Backspace:
        return Erase(_caret - 1);
    case Key::Delete:
        return Erase(_caret);
    case Key::Left:
        return MoveCaret(_caret - 1);
    case Key::Right:
        return MoveCaret(_caret + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(utf8::Length(_value));
    case Key::Return:
        return EndEdit(false);
    case Key::Escape:
        // Restored while the edit is still on, so the listeners hear of the changed value first
        // and of the end after it.
        SetValue(_valueBeforeEdit);
        return EndEdit(true);
    default:
        return;
    }
}

void InputField::MoveCaret(int index)
{
    _caret = base::Clamp(index, 0, utf8::Length(_value));
    _caretMovedAt = Time::Unscaled();
    ShowValue();
}

void InputField::EndEdit(bool cancelled)
{
    // The flag falls first: should clearing the selection below call OnDeselect on this field,
    // that call returns here and the end is reported once.
    if (!std::exchange(_focused, false))
        return;
    _cancelled = cancelled;
    if (SelectedObject() == Object())
        SetSelectedObject({});
    // Brings the start of the text back into view, since the first character shown never lies
    // behind the caret.
    MoveCaret(0);
    EditEnded(_value);
}

void InputField::ShowValue()
{
    if (Placeholder)
        Placeholder->SetActive(_value.empty());
    if (!Label)
        return;
    _shownAtWidth = Label->Area().width;
    // Measuring writes the characters into the label. Every probe leaves its trace there, so the
    // final ShowCharacters must come last.
    const auto fits = [this](int first, int end) { return ShowCharacters(first, end) <= _shownAtWidth; };
    const auto earliestStart = [&](int end) {
        return FirstWhere(std::max(end - MostShownCharacters, 0), end, [&](int first) { return fits(first, end); });
    };

    // The text scrolls no further than the caret demands, and never so far that room is left behind it.
    const int length = utf8::Length(_value);
    // With ten equally wide characters, room for four and the caret at 9, the start must lie
    // between 5 and 6: earlier would hide the caret, later would waste room at the end. A start of
    // 0 thus becomes 5.
    _firstShown = base::Clamp(_firstShown, earliestStart(_caret), std::min(_caret, earliestStart(length)));
    const int latestEnd = std::min(_firstShown + MostShownCharacters, length);
    // From the caret, the end moves on until one more character would not fit.
    ShowCharacters(_firstShown, FirstWhere(_caret, latestEnd, [&](int end) { return !fits(_firstShown, end + 1); }));
}

/// Returns their width.
float InputField::ShowCharacters(int first, int end)
{
    Label->SetText(utf8::Substring(_value, first, end - first));
    return Label->PreferredWidth();
}

float InputField::CaretX(int index) const
{
    // In the label's own space. The index must not lie before _firstShown, as the difference is
    // passed on as an unsigned number.
    return Label->Layout().Caret(index - _firstShown).x;
}

}  // namespace engine
