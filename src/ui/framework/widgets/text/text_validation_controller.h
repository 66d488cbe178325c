#pragma once

#include "platform/regex.h"
#include "ui/framework/widgets/text/text_controller.h"

namespace UI {

/// Checks a name as the player types it, colours it, and says what is wrong with it.
class TextValidationController : public Component {
public:
    struct Config {
        /// A match anywhere in the name will do. An empty or malformed pattern gives way to the default one.
        std::string RegexPattern;
        /// In UTF-16 units, as the server counts.
        int MinCharacters = 0;
        int MaxCharacters = 500;
        std::string EmptyFieldMessageID = "ID_GLOBAL_WARNING_EMPTY_FIELD";
    };

    static constexpr auto DEFAULT_REGEX_PATTERN = "^[a-zA-Z0-9]+";

    static void Describe(base::Type<TextValidationController>& type);

    void Init(Config feedbackConfig);
    void OnValueChanged(const std::string& text);
    /// For the server's verdict on the name.
    void OverrideValid(bool valid);
    bool IsValid() const { return _isValid; }

    Ref<TextController> TextToValidate;
    Ref<engine::Text> WarningText;
    Color DefaultTextColor;
    Color InvalidTextColor = Color::Red;

private:
    static bool IsValidRegex(std::string_view pattern);

    bool Validate(std::string_view text);
    /// The warning for the name, if it needs one.
    std::optional<std::string> FindFault(std::string_view text) const;
    void ShowWarning(bool show, const std::string& text);
    void ColorFeedback(bool valid);

    Config _config;
    platform::Regex _validationRegex{DEFAULT_REGEX_PATTERN};
    bool _isValid = false;
};

}  // namespace UI

using UI::TextValidationController;
