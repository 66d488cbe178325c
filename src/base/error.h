#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace base {

/// An error that remembers where in the source it was raised, so that whoever catches it can log that place.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location place = std::source_location::current())
        : std::runtime_error(message)
        , _place(place)
    {
    }

    std::source_location Place() const { return _place; }

private:
    std::source_location _place;
};

}  // namespace base
