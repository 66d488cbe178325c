#pragma once

#include "base/delegate.h"
#include "engine/scene/component.h"

namespace engine {
class InputField;
}

namespace UI {

/// A field for chat lines and searches. Its template binds the field's events to it.
class TextInputWidgetController : public Component {
public:
    static void Describe(base::Type<TextInputWidgetController>& type);

    const std::string& GetCurrentText() const { return _currentText; }
    void SetCurrentText(std::string_view value);
    void ClearText();
    void SetMaxText(int max);
    void FocusOnInputField();

    /// Each replaces the one before. An edit that was cancelled has no end.
    void RegisterOnEndEdit(Delegate<> action) { _onEndEdit = std::move(action); }
    void RegisterOnValueChanged(Delegate<> action) { _onValueChanged = std::move(action); }

    void ValueHasChanged();
    void OnEndEditText();

private:
    Ref<engine::InputField> _InputField;
    std::string _currentText;
    Delegate<> _onEndEdit;
    Delegate<> _onValueChanged;
};

}  // namespace UI

using UI::TextInputWidgetController;
