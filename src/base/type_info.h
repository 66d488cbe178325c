#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/function_ref.h"
#include "base/value.h"

namespace base {

class EnumTable;
class Json;

enum class TypeKind : std::uint8_t {
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Enum,
    Floats,  ///< A vector of two to four floats.
    Custom,  ///< Reads and writes its own JSON, and is copied by assignment.
    Record,
    Opaque,  ///< Has no description; only a `Ptr` or `Ref` can hold one.
    Ptr,
    Ref,
    Optional,
    List,
    Map,
    Event,
};

/// Room for a pointer to a member function of any class.
struct MethodPointer {
    char Bytes[2 * sizeof(void*)] = {};
};

/// One described field or property.
struct FieldInfo {
    enum class Access : std::uint8_t { Read, Write };
    enum class Need : std::uint8_t { Default, Optional, Required };

    /// Shows `visit` the member of `record`. For a property that is a copy, which `Write` then passes to the setter.
    void Visit(void* record, Access access, FunctionRef<void(void*)> visit) const;

    Value Get(Object& record, const TypeInfo& recordType) const;
    void Set(Object& record, const TypeInfo& recordType, const Value& value) const;

    /// Whether content must give or bind it. By default only a `Ref` is required.
    bool IsRequired() const;
    bool IsProperty() const { return VisitProperty != nullptr; }
    bool IsWritable() const { return !ReadOnly; }

    std::string_view Name;
    const TypeInfo* Type = nullptr;
    std::ptrdiff_t Offset = 0;  ///< Of the field, or of the class that declares the property.
    Need Needed = Need::Default;
    bool ReadOnly = false;
    bool EnumAsNumber = false;
    bool OmitEmpty = false;
    void (*VisitProperty)(const FieldInfo&, void* owner, Access, FunctionRef<void(void*)>) = nullptr;
    MethodPointer Getter = {};
    MethodPointer Setter = {};
};

/// One method that can be called by name.
struct MethodInfo {
    /// A missing argument is empty or zero, and one too many is ignored.
    Value Call(Object& object, const Value& argument = {}) const { return Invoke(*this, object, {&argument, 1}); }

    std::string_view Name;
    int ParameterCount = 0;
    Value (*Invoke)(const MethodInfo&, Object&, std::span<const Value>) = nullptr;
    bool (*Accepts)(std::span<const Value>) = nullptr;
    MethodPointer Method = {};
};

/// What a `Describe` function said of a class, with what it said of the class's bases.
class RecordInfo {
public:
    struct Hook {
        void (*Run)(const MethodPointer&, void* owner) = nullptr;
        MethodPointer Method = {};
        std::ptrdiff_t Offset = 0;
    };

    void AddBase(const TypeInfo& base, std::ptrdiff_t offset);
    void AddField(const FieldInfo& field);
    void AddMethod(const MethodInfo& method);
    void RunAfterRead(void* record) const;

    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    std::vector<Hook> AfterRead;
};

/// A type with its operations erased. `TypeOf<T>()` gives it; only the operations of its `Kind` are set.
class TypeInfo {
public:
    /// With its namespaces, as C++ spells it.
    std::string QualifiedName() const;
    /// Without namespaces and outer classes.
    std::string Name() const;

    /// Runs `Describe` when first asked. Empty for anything but a record.
    const RecordInfo& Record() const;
    /// Prefers the exact spelling, then takes any case. Null when there is none.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// Whether this is `other`, or derives from it by any public base.
    bool Is(const std::type_info& other) const;

    Value Load(const void* address) const;
    void Store(void* address, const Value& value) const;
    std::int64_t LoadInteger(const void* address) const;
    /// False when the number does not fit.
    bool StoreInteger(void* address, std::int64_t number) const;

    TypeKind Kind = TypeKind::Opaque;
    bool IsSigned = false;
    std::uint32_t Size = 0;
    const char* Signature = nullptr;
    const std::type_info* Id = nullptr;

    /// Null for a type that is abstract or needs arguments.
    Ptr<Object> (*Create)() = nullptr;
    /// The address of the value that an object is or boxes, or null.
    void* (*AddressIn)(Object*) = nullptr;
    /// Null for a class derived from `Object`.
    void (*Copy)(const void* from, void* to) = nullptr;

    void (*Describe)(RecordInfo&) = nullptr;
    const EnumTable& (*Names)() = nullptr;
    void (*ReadJson)(const Json&, void*) = nullptr;
    Json (*WriteJson)(const void*) = nullptr;

    /// What a pointer points at, or a container holds. Of a `Ref`, only the name and `Id` are known.
    const TypeInfo& (*Element)() = nullptr;
    const TypeInfo& (*Key)() = nullptr;

    /// Pointers. `PointAt` is false for an object of another type.
    Object* (*Target)(const void*) = nullptr;
    bool (*PointAt)(void*, Object*) = nullptr;

    /// Optionals, lists and maps; `At` also serves a `Ptr`. Only a map's `Add` uses the key.
    size_t (*Count)(const void*) = nullptr;
    void (*Clear)(void*) = nullptr;
    void* (*At)(const void*, size_t index) = nullptr;
    void* (*Add)(void*, const Value* key) = nullptr;
    void (*ForEachEntry)(const void*, FunctionRef<void(const Value& key, void* value)>) = nullptr;

    /// Events: adds a listener that calls the method with `argument`, or when that is none with the event's own.
    void (*Listen)(void*, Object& owner, const MethodInfo&, const Value& argument) = nullptr;

    mutable const RecordInfo* Described = nullptr;
};

/// Makes a class known to `Object::FindType` and `FindTypes`. It is cheap, because it runs before `main`.
bool RegisterType(const TypeInfo& type);

/// The registered classes derived from `base` whose name is `name`, with any part of their namespaces and outer
/// classes in front ("Text", "engine.Text"). A class whose full name it is hides the others.
std::vector<const TypeInfo*> FindTypes(std::string_view name, const std::type_info& base);
/// Every registered class that derives from `base`, by name.
std::vector<const TypeInfo*> DerivedTypes(const std::type_info& base);

/// Reads or writes a described member by its dotted path, such as "Frame.Size.x". An unknown name throws.
Value GetMember(Object& object, std::string_view path);
void SetMember(Object& object, std::string_view path, const Value& value);

}  // namespace base
