#pragma once

#include "base/list.h"
#include "base/type_info.h"

/// Works on an object through its description alone, for tools. A name that matches nothing throws.
class ReflectionWrapper {
public:
    /// The program is one module, so `assemblyName` only serves as the namespace to try first.
    ReflectionWrapper(std::string_view assemblyName, std::string_view typeName);
    explicit ReflectionWrapper(Ptr<base::Object> object);

    /// Descriptions know only the constructor without arguments.
    void ConstructInstance();

    /// Follows a dotted path of fields and properties.
    template<class T = base::Value>
    T GetValue(std::string_view path) const
    {
        return base::GetMember(*instance, path).As<T>();
    }

    /// Paths can only be read: this changes nothing.
    void SetValue(std::string_view, const base::Value&) {}
    base::Value operator[](std::string_view path) const { return GetValue(path); }

    template<class T = base::Value>
    T GetField(std::string_view name) const
    {
        return Member(name, Storage::Field).Get(*instance, *baseType).As<T>();
    }

    template<class T = base::Value>
    T GetProperty(std::string_view name) const
    {
        return Member(name, Storage::Property).Get(*instance, *baseType).As<T>();
    }

    void SetField(std::string_view name, const base::Value& value);
    void SetProperty(std::string_view name, const base::Value& value);

    /// Calls the first method of that name that accepts the arguments.
    template<class T = base::Value>
    T Call(std::string_view name, const List<base::Value>& parameters = {}) const
    {
        const base::MethodInfo& method = Accepting(name, parameters);
        return method.Invoke(method, *instance, parameters).As<T>();
    }

    /// Has the event of that name, in any case, call a described method of `target`, and nothing else.
    void SetDelegate(std::string_view name, base::Object& target, std::string_view method);

    const base::TypeInfo* baseType = nullptr;
    Ptr<base::Object> instance;

private:
    enum class Storage { Field, Property };

    const base::FieldInfo& Member(std::string_view name, Storage storage) const;
    const base::MethodInfo& Accepting(std::string_view name, const List<base::Value>& parameters) const;
};
