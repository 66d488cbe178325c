#pragma once

#include "base/event.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/control.h"

namespace engine {

class Text;

/// One line of text that the player edits. A click begins an edit and Enter ends it. The back key cancels it and
/// brings the old text back; a press elsewhere cancels it too, but keeps what was typed.
class InputField : public Control, public IClickHandler, public IDeselectHandler {
public:
    static void Describe(base::Type<InputField>& type);

    const std::string& Value() const { return _value; }
    /// Cuts it to one line and to the limit. The listeners hear of any change, whoever made it.
    void SetValue(std::string_view value);

    bool IsFocused() const { return _focused; }
    /// Begins an edit, with the caret behind the text.
    void Focus();
    /// Of the latest edit.
    bool WasCancelled() const { return _cancelled; }

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnDeselect() override { EndEdit(true); }

    /// Shows as much of the text as fits round the caret, and never takes it for tags.
    Ref<Text> Label;
    /// Active while there is no text.
    Ref<SceneObject> Placeholder;
    /// Blinks during an edit.
    Ref<SceneObject> Caret;
    /// In characters; 0 for none.
    int CharacterLimit = 0;

    Event<std::string> ValueChanged;
    Event<std::string> EditEnded;

private:
    void OnEnabled() override;
    void OnDisabled() override { EndEdit(true); }
    void Tick() override;
    void LateTick() override;

    void Insert(std::string_view typed);
    void Erase(int index);
    void PressKey(Key key);
    void MoveCaret(int index);
    void EndEdit(bool cancelled);
    void ShowValue();
    float ShowCharacters(int first, int end);
    float CaretX(int index) const;

    std::string _value;
    std::string _valueBeforeEdit;
    /// These count characters, not bytes.
    int _caret = 0;
    int _firstShown = 0;
    float _caretMovedAt = 0;
    float _shownAtWidth = 0;
    bool _focused = false;
    bool _cancelled = false;
};

}  // namespace engine
