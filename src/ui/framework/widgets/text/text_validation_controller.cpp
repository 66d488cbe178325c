/*
 * Checks the text at each change, keeps the verdict for `IsValid`, and shows it through a warning
 * and the text's colour. `Init` supplies the limits and the pattern; until then the defaults of
 * `Config` and the default pattern apply. `OverrideValid` puts an outside verdict in place of the
 * computed one, and it stands until the next change.
 */
#include "ui/framework/widgets/text/text_validation_controller.h"

#include "base/error.h"
#include "base/format.h"
#include "base/type.h"
#include "base/utf8.h"
#include "client/data/localization/localize.h"
#include "engine/scene/scene_object.h"

namespace UI {
namespace {

// A character above 0xFFFF takes a surrogate pair in UTF-16, so a plain letter followed by such an
// emoji counts 1 + 2 = 3.
int Utf16Length(std::string_view text)
{
    constexpr char32_t LastSingleUnit = 0xFFFF;
    int length = 0;
    for (const char32_t character : base::utf8::Decode(text))
        length += character > LastSingleUnit ? 2 : 1;
    return length;
}

}  // namespace

void TextValidationController::Describe(base::Type<TextValidationController>& type)
{
    type.Base<Component>()
        .OptionalField("TextToValidate", &TextValidationController::TextToValidate)
        .OptionalField("WarningText", &TextValidationController::WarningText)
        .Field("DefaultTextColor", &TextValidationController::DefaultTextColor)
        .Field("InvalidTextColor", &TextValidationController::InvalidTextColor)
        .Method("OnValueChanged", &TextValidationController::OnValueChanged);
}

void TextValidationController::Init(Config feedbackConfig)
{
    _config = std::move(feedbackConfig);
    _validationRegex
        = platform::Regex(IsValidRegex(_config.RegexPattern) ? _config.RegexPattern : DEFAULT_REGEX_PATTERN);
}

bool TextValidationController::IsValidRegex(std::string_view pattern)
{
    try {
        // The answer of the match is ignored. The line is there to make a bad pattern throw here,
        // where it is caught, and not in `Init`.
        platform::Regex(pattern).IsMatch("");
        return !pattern.empty();
    } catch (const base::Error&) {
        return false;
    }
}

void TextValidationController::OnValueChanged(const std::string& text)
{
    _isValid = Validate(text);
    ColorFeedback(_isValid);
}

void TextValidationController::OverrideValid(bool valid)
{
    _isValid = valid;
    ShowWarning(!valid, valid ? "" : Localize("ID_17_USERNAME_INVALID_TEXT"));
    ColorFeedback(valid);
}

bool TextValidationController::Validate(std::string_view text)
{
    // Without a text to validate the verdict is invalid, and the warning stays as it was.
    if (!TextToValidate)
        return false;
    const std::optional<std::string> fault = FindFault(text);
    ShowWarning(fault.has_value(), fault.value_or(""));
    return !fault;
}

std::optional<std::string> TextValidationController::FindFault(std::string_view text) const
{
    // The first fault found is the one reported. Empty text is refused here even when
    // `MinCharacters` is 0.
    if (text.empty())
        return Localize(_config.EmptyFieldMessageID);
    // Both limits are inclusive: with 3 and 12, lengths 3 and 12 pass, while 2 and 13 get the
    // warning.
    if (const int length = Utf16Length(text); length < _config.MinCharacters || length > _config.MaxCharacters)
        return Format(Localize("ID_17_NAME_WARNING_LENGTH"), _config.MinCharacters, _config.MaxCharacters);
    if (!_validationRegex.IsMatch(text))
        return Localize("ID_17_NAME_WARNING_INVALID_CHARACTERS");
    return std::nullopt;
}

void TextValidationController::ShowWarning(bool show, const std::string& text)
{
    // The warning label is optional; without it the verdict and the colour still work.
    if (!WarningText)
        return;
    WarningText->SetText(text);
    WarningText->Object()->SetActive(show);
}

void TextValidationController::ColorFeedback(bool valid)
{
    if (TextToValidate)
        TextToValidate->SetColor(valid ? DefaultTextColor : InvalidTextColor);
}

}  // namespace UI
