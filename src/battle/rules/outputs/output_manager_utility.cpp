/*
 * Writes action ids and reads their parts back by searching for the punctuation, so the formatter
 * and the parsers must change together.
 */
#include "battle/rules/outputs/output_manager_utility.h"

#include "base/format.h"
#include "base/numbers.h"

namespace OutputManagerUtility {

namespace {

// The fallback covers both a missing `opening` and text that is no number. Without `closing`, the
// rest of the text is parsed.
int NumberBetween(std::string_view text, char opening, char closing, int fallback)
{
    const size_t start = text.find(opening);
    if (start == text.npos)
        return fallback;
    text.remove_prefix(start + 1);
    return base::ParseInt(text.substr(0, text.find(closing))).value_or(fallback);
}

}  // namespace

std::string FormatActionID(int uniqueOwnerIndex, std::string_view sourceType, std::string_view source,
    int activationCount, int primaryID, int secondaryID)
{
    return Format(
        "({0},{1}){2}{3}{4}_{5}", primaryID, secondaryID, sourceType, source, uniqueOwnerIndex, activationCount);
}

// "(1,0)(AB)jack_vinewhip3_2" gives "(AB)jack_vinewhip3_2"; an id without a bracket gives an empty
// group.
std::string FormatGroupIDFromActionID(std::string_view aid)
{
    const size_t end = aid.find(')');
    return end == aid.npos ? std::string() : std::string(aid.substr(end + 1));
}

int ParsePrimaryID(std::string_view aid)
{
    return NumberBetween(aid, '(', ',', 0);
}

int ParseSecondaryID(std::string_view aid)
{
    return NumberBetween(aid, ',', ')', PrimaryHit);
}

}  // namespace OutputManagerUtility
