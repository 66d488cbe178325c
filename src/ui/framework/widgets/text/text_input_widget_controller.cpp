/*
 * Keeps a copy of the field's value and passes the field's events on to one change handler and one
 * end handler.
 */
#include "ui/framework/widgets/text/text_input_widget_controller.h"

#include "base/type.h"
#include "engine/ui/widgets/input_field.h"

namespace UI {

void TextInputWidgetController::Describe(base::Type<TextInputWidgetController>& type)
{
    type.Base<Component>()
        .Field("InputField", &TextInputWidgetController::_InputField)
        .Method("ValueHasChanged", &TextInputWidgetController::ValueHasChanged)
        .Method("OnEndEditText", &TextInputWidgetController::OnEndEditText);
}

void TextInputWidgetController::SetCurrentText(std::string_view value)
{
    // Leaves `_currentText` alone: the copy follows when `ValueHasChanged` runs.
    if (_InputField)
        _InputField->SetValue(value);
}

void TextInputWidgetController::ClearText()
{
    // Empties the copy directly, so it is empty even before the field reports a change.
    _currentText.clear();
    _InputField->SetValue({});
}

void TextInputWidgetController::SetMaxText(int max)
{
    _InputField->CharacterLimit = max;
}

void TextInputWidgetController::FocusOnInputField()
{
    _InputField->Focus();
}

void TextInputWidgetController::ValueHasChanged()
{
    // The copy is refreshed first, so that a handler that calls `GetCurrentText` gets the new
    // value.
    _currentText = _InputField->Value();
    _onValueChanged();
}

void TextInputWidgetController::OnEndEditText()
{
    if (!_InputField->WasCancelled())
        _onEndEdit();
}

}  // namespace UI
