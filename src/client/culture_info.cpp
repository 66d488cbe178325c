/*
 * Finds a language's date patterns and month names in a YAML file and formats dates with them.
 */
#include "client/culture_info.h"

#include "base/json_binding.h"
#include "base/text.h"
#include "base/type.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace QEL::Client {
namespace {

const base::Json& Cultures()
{
    // Parsed on the first call only; later calls share the same object.
    static const base::Json cultures = [] {
        const auto file = platform::Folders::Content() / "cultures.yaml";
        return base::Json::ParseYaml(platform::ReadFile(file), file.string());
    }();
    return cultures;
}

}  // namespace

void CultureInfo::Describe(base::Type<CultureInfo>& type)
{
    type.Field("months", &CultureInfo::_months)
        .Field("short_date", &CultureInfo::_shortDate)
        .Field("full_date", &CultureInfo::_fullDate)
        .Field("time", &CultureInfo::_time);
}

Ptr<CultureInfo> CultureInfo::Find(std::string_view name)
{
    // Only the language part picks the entry: "en-US" looks up "en", while Name keeps "en-US".
    // Without a hyphen the whole name is used.
    const std::string language = base::ToLower(name.substr(0, name.find('-')));
    const auto culture = base::FromJson<Ptr<CultureInfo>>(Cultures()[language]);
    if (culture)
        culture->Name = name;
    return culture;
}

std::string CultureInfo::Format(base::DateTime date, std::string_view pattern) const
{
    if (pattern == "d")
        return date.ToText(_shortDate);
    if (pattern == "G")
        return date.ToText(_shortDate + " " + _time);
    if (pattern == "F")
        pattern = _fullDate;
    // Quotes make the month name literal text, so its letters are not read as pattern codes. Month
    // 3 reads _months[2], so the list must hold all twelve.
    return date.ToText(base::Replace(pattern, "MMMM", "'" + _months[date.Month() - 1] + "'"));
}

}  // namespace QEL::Client
