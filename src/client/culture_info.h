#pragma once

#include "base/date_time.h"
#include "base/describe.h"

#include <string>

namespace QEL::Client {

/// How a language writes dates, from content/cultures.yaml.
class CultureInfo {
public:
    static void Describe(base::Type<CultureInfo>& type);

    /// Takes a name such as "fr" or "fr-CA". Empty for a language that is not known.
    static Ptr<CultureInfo> Find(std::string_view name);

    /// As `DateTime::ToText`, but "MMMM" gives this culture's name of the month, "d" alone its short date, "G"
    /// that with the time, and "F" its full date and time.
    std::string Format(base::DateTime date, std::string_view pattern) const;

    std::string Name;

private:
    List<std::string> _months;
    std::string _shortDate;
    std::string _fullDate;
    std::string _time = "HH:mm:ss";
};

}  // namespace QEL::Client

using QEL::Client::CultureInfo;
