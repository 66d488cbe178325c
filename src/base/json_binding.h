#pragma once

#include "base/json_view.h"
#include "base/type.h"

// JSON is read into described types leniently: keys match in any case, unknown keys are skipped, a null leaves the
// member as it is, and numbers and text convert into each other. Records that exist are updated in place, while
// lists and maps are replaced. Writing leaves out empty members and references back to a record being written.

namespace base {

/// Changes how a document is read; content uses it to resolve asset ids and references.
class ReadRules {
public:
    virtual ~ReadRules() = default;

    /// Returns true after reading the value in its own way. It sees every value, nulls too.
    virtual bool Intercept(const Json& json, void* address, const TypeInfo& type) = 0;
    virtual void OnUnknownKey(std::string_view key, const Json& value, const TypeInfo& record) = 0;
};

/// These throw `JsonError`, with the path of the value that could not be read.
void ReadJson(const Json& json, void* address, const TypeInfo& type, ReadRules* rules = nullptr);
void ReadJson(JsonView json, void* address, const TypeInfo& type);
Json WriteJson(const void* address, const TypeInfo& type);

/// Reads into a value that exists. `json` is a `Json` or a `JsonView`.
template<class Source, class T>
void ReadJson(const Source& json, T& value)
{
    ReadJson(json, &value, TypeOf<T>());
}

/// `FromJson<Ptr<Hero>>(json)` is empty for a null.
template<class T, class Source>
T FromJson(const Source& json)
{
    T value{};
    ReadJson(json, value);
    return value;
}

/// Reads text straight into a T, which is much faster than going through `Json`.
template<class T>
T ParseJson(std::string_view text, std::string_view source = "JSON")
{
    return FromJson<T>(JsonDocument(text, source).Root());
}

/// An enumeration with names is written as its name.
template<class T>
Json ToJson(const T& value)
{
    return WriteJson(&value, TypeOf<T>());
}

}  // namespace base
