#pragma once

#include "base/json_binding.h"

namespace engine {

/// Reads YAML into described types by the strict rules of content: an unknown key or a missing required field is an
/// error, a `Ptr` or `Ref` takes an asset id, and `type:` chooses the class of a record.
///
///     ContentReader().Read(file.Yaml(), settings);
class ContentReader : private base::ReadRules {
public:
    using Fields = base::OrderedMap<std::string_view, const base::Json*>;

    template<class T>
    void Read(const base::Json& json, T& value)
    {
        Read(json, &value, base::TypeOf<T>());
    }

    void Read(const base::Json& json, void* address, const base::TypeInfo& type);
    /// Makes the class that `type:` names, which must derive from `base`.
    Ptr<base::Object> ReadNew(const base::Json& json, const std::type_info& base);
    /// `place` is blamed for the fields that are missing.
    void ReadFields(const Fields& fields, const base::Json& place, void* record, const base::TypeInfo& type);

    /// The one registered class of that name that derives from `base`. Throws at `place` otherwise.
    static const base::TypeInfo& FindClass(std::string_view name, const std::type_info& base, const base::Json& place);
    static Ptr<base::Object> Make(const base::TypeInfo& type, const base::Json& place);
    /// The field that content can write under that name. Throws at `place` when there is none.
    static const base::FieldInfo& FindField(const base::TypeInfo& type, std::string_view name, const base::Json& place);

protected:
    /// Points a reference at the object, or else at the first of its components that fits.
    static bool PointAtObject(void* reference, const base::TypeInfo& type, base::Object& object);

    virtual void ReadReference(const base::Json& name, void* reference, const base::TypeInfo& type);
    virtual void ReadListener(const base::Json& call, void* event, const base::TypeInfo& type);
    /// The chance to set a reference that content did not mention.
    virtual bool Bind(const base::FieldInfo& /*field*/, void* /*record*/) { return false; }

    bool Intercept(const base::Json& json, void* address, const base::TypeInfo& type) override;

private:
    void OnUnknownKey(std::string_view, const base::Json&, const base::TypeInfo&) override {}

    bool ReadPointer(const base::Json& json, void* pointer, const base::TypeInfo& type);
    void ReadField(const base::Json& json, void* record, const base::FieldInfo& field);
};

}  // namespace engine
