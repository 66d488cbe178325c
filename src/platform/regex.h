#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A Perl-style regular expression over UTF-8 text, in which classes such as \w cover all of Unicode.
/// A search that takes unreasonably long throws.
class Regex {
public:
    /// Throws for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    /// The first match, followed by its groups.
    std::optional<std::vector<std::string>> Match(std::string_view text) const;
    /// Replaces every match. "$1" in the replacement stands for the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Program;
    std::shared_ptr<const Program> _program;
};

}  // namespace platform
