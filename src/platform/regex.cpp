/*
 * Compiles a pattern once with PCRE2 and runs it over UTF-8 text. Copies of a Regex share the
 * compiled Program, which is not changed after construction. Match and Replace first make the text
 * well-formed, so their results are cut from that copy, and errors other than a plain mismatch end
 * in Fail, which throws.
 */
#include "platform/regex.h"

#include "base/error.h"
#include "base/utf8.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <array>

namespace platform {
namespace {

/// The library refuses malformed UTF-8 outright.
std::string WellFormed(std::string_view text)
{
    return base::utf8::Encode(base::utf8::Decode(text));
}

PCRE2_SPTR UnitsOf(const std::string& text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.c_str());
}

[[noreturn]] void Fail(std::string_view pattern, int code)
{
    std::array<char, 256> reason{};
    pcre2_get_error_message(code, reinterpret_cast<PCRE2_UCHAR*>(reason.data()), reason.size());
    throw base::Error(fmt::format("Regular expression \"{}\": {}", pattern, reason.data()));
}

}  // namespace

struct Regex::Program {
    std::string Pattern;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> Code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern)
{
    // Patterns in the game data spell characters as \uAC00, which only this option allows.
    constexpr uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX;
    auto program = std::make_shared<Program>();
    program->Pattern = pattern;
    int error = 0;
    PCRE2_SIZE offset = 0;
    // The pattern is not passed through WellFormed, so malformed UTF-8 in it is an error here.
    program->Code.reset(pcre2_compile(UnitsOf(program->Pattern), pattern.size(), options, &error, &offset, nullptr));
    if (!program->Code)
        Fail(pattern, error);
    _program = std::move(program);
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const
{
    // The library reports byte offsets into this copy, which need not fit the original text.
    const std::string subject = WellFormed(text);
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(_program->Code.get(), nullptr), pcre2_match_data_free);
    const int result = pcre2_match(_program->Code.get(), UnitsOf(subject), subject.size(), 0, 0, match.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (result < 0)
        Fail(_program->Pattern, result);

    // Sized by the pattern, so a group that took no part keeps its place as an empty string:
    // "(a)|(b)" on "b" gives "b", "", "b".
    std::vector<std::string> groups(pcre2_get_ovector_count(match.get()));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    for (size_t i = 0; i < groups.size(); ++i) {
        if (bounds[2 * i] != PCRE2_UNSET)
            groups[i] = subject.substr(bounds[2 * i], bounds[2 * i + 1] - bounds[2 * i]);
    }
    return groups;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    // A group that took no part inserts nothing; without the last option it would be an error.
    constexpr uint32_t options
        = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    const std::string subject = WellFormed(text);
    const std::string insert = WellFormed(replacement);
    std::string output;
    // Counts the terminating zero. Replacing "a" by "bcd" in "aa" starts with 3, fails and leaves
    // 7, and the second try succeeds.
    PCRE2_SIZE size = subject.size() + 1;
    const auto substitute = [&] {
        output.resize(size);
        return pcre2_substitute(_program->Code.get(), UnitsOf(subject), subject.size(), 0, options, nullptr, nullptr,
            UnitsOf(insert), insert.size(), reinterpret_cast<PCRE2_UCHAR*>(output.data()), &size);
    };

    // When the output does not fit, the first try leaves the size that it needs.
    int result = substitute();
    if (result == PCRE2_ERROR_NOMEMORY)
        result = substitute();
    if (result < 0)
        Fail(_program->Pattern, result);
    // On success the size leaves out the zero, so 6 remain of those 7.
    output.resize(size);
    return output;
}

}  // namespace platform
