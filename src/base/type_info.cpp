/*
 * Loads, stores and finds described members through `TypeInfo` tables whose function pointers know
 * the concrete type. One process-wide registry leads from an object's dynamic type, or from a
 * name, to its `TypeInfo`, whose description is built on first use and then kept. Two mutually
 * recursive functions walk dotted paths. A property on the way is handled as a copy, so the rest
 * of the walk runs inside its visit and the setters run as the recursion unwinds. A missing name
 * or a value that does not fit ends in a thrown `Error`.
 */
#include "base/type_info.h"

#include <cxxabi.h>

#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "base/text.h"
#include "base/type_of.h"

namespace base {

namespace {

/// The registered classes. Registering only appends; the indexes catch up when they are first asked.
class Registry {
public:
    void Add(const TypeInfo& type)
    {
        std::lock_guard lock(_mutex);
        _types.push_back(&type);
    }

    const TypeInfo* WithId(const std::type_info& id)
    {
        std::lock_guard lock(_mutex);
        if (const auto known = _byAddress.find(&id); known != _byAddress.end())
            return known->second;
        // Catches up with the types appended since the last miss. `emplace` does not overwrite, so
        // the first type registered for an id stays.
        for (; _idsIndexed < _types.size(); ++_idsIndexed)
            _byAddress.emplace(_types[_idsIndexed]->Id, _types[_idsIndexed]);
        const auto found = _byAddress.find(&id);
        return found == _byAddress.end() ? nullptr : found->second;
    }

    // Returns a copy, because the list in the index may grow under a later call once the lock is
    // released.
    std::vector<const TypeInfo*> WithName(const std::string& name)
    {
        std::lock_guard lock(_mutex);
        for (; _namesIndexed < _types.size(); ++_namesIndexed)
            _byName[_types[_namesIndexed]->Name()].push_back(_types[_namesIndexed]);
        const auto found = _byName.find(name);
        return found == _byName.end() ? std::vector<const TypeInfo*>() : found->second;
    }

    std::vector<const TypeInfo*> All()
    {
        std::lock_guard lock(_mutex);
        return _types;
    }

private:
    // Guards all the members below; lookups change the indexes, so they need it as much as `Add`
    // does.
    std::mutex _mutex;
    std::vector<const TypeInfo*> _types;
    // How many leading entries of `_types` are already in `_byAddress`. This works only because
    // `_types` never shrinks or changes order.
    size_t _idsIndexed = 0;
    size_t _namesIndexed = 0;
    std::unordered_map<const std::type_info*, const TypeInfo*> _byAddress;
    std::unordered_map<std::string, std::vector<const TypeInfo*>> _byName;
};

// Created on the first call, so static initialisers in any translation unit can register
// regardless of their order. It is never deleted, so it also stays usable while static objects are
// destroyed.
Registry& Types()
{
    static auto* registry = new Registry;
    return *registry;
}

// Reads the inheritance data that the Itanium C++ ABI keeps in `type_info` objects. The first form
// describes one public, non-virtual base at offset zero, the second other inheritance. A class
// without bases matches neither and gives an empty list.
std::vector<const std::type_info*> DirectBases(const std::type_info& id)
{
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&id))
        return {single->__base_type};
    std::vector<const std::type_info*> bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&id)) {
        // The array is declared with one element but is really `__base_count` long; the plus turns
        // it into a pointer, so that the span takes the real length.
        for (const abi::__base_class_type_info& base : std::span(+several->__base_info, several->__base_count))
            bases.push_back(base.__base_type);
    }
    return bases;
}

// Walks up through the bases recursively. A class counts as derived from itself.
bool Derives(const std::type_info& id, const std::type_info& base)
{
    return id == base || std::ranges::any_of(DirectBases(id), [&](const auto* next) { return Derives(*next, base); });
}

// Searches depth first, in the order of the bases: for an unregistered class with bases A and B, a
// registered ancestor of A wins over B itself.
const TypeInfo* NearestRegistered(const std::type_info& id)
{
    if (const TypeInfo* type = Types().WithId(id))
        return type;
    for (const std::type_info* base : DirectBases(id)) {
        if (const TypeInfo* type = NearestRegistered(*base))
            return type;
    }
    return nullptr;
}

// Erasing and appending keeps names unique and puts the new member last, even when it replaces an
// inherited one. `Type::AsNumber` and `Type::OmitEmpty` rely on that when they change
// `Fields.back()`.
template<class Member>
void AddOrReplace(std::vector<Member>& members, const Member& member)
{
    std::erase_if(members, [&](const Member& other) { return other.Name == member.Name; });
    members.push_back(member);
}

// Copies bytes instead of casting the pointer, so the storage of an enumeration can be read as an
// integer of its size without breaking the aliasing rules.
template<class T>
T LoadAs(const void* address)
{
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

// Converts, then compares by mathematical value. For `uint8_t`, 300 turns into 44 and -1 into 255;
// neither equals its source, so the result is false and the memory stays untouched.
template<class T>
bool StoreAs(void* address, std::int64_t number)
{
    const auto value = static_cast<T>(number);
    if (!std::cmp_equal(value, number))
        return false;
    std::memcpy(address, &value, sizeof value);
    return true;
}

void* AddressOrThrow(Object& record, const TypeInfo& type)
{
    void* address = type.AddressIn(&record);
    if (!address)
        throw Error("The object is no " + type.QualifiedName());
    return address;
}

using MemberVisitor = FunctionRef<void(void*, const TypeInfo&)>;

void VisitPath(
    void* address, const TypeInfo& type, std::string_view path, FieldInfo::Access access, MemberVisitor visit);

// Goes on from an object by its dynamic type, so members of a derived class are reachable through
// a pointer to its base. A null object, or one without a registered class, is reported as a
// missing first part of the path.
void VisitPathIn(Object* object, std::string_view path, FieldInfo::Access access, MemberVisitor visit)
{
    const TypeInfo* type = object ? object->FindType() : nullptr;
    if (!type)
        throw Error("Property not found: " + std::string(path.substr(0, path.find('.'))));
    VisitPath(type->AddressIn(object), *type, path, access, visit);
}

void VisitPath(
    void* address, const TypeInfo& type, std::string_view path, FieldInfo::Access access, MemberVisitor visit)
{
    if (path.empty())
        return visit(address, type);
    // Neither the target's class nor a base of it is registered here, so the declared element type
    // is the description to go on with. A `Ref` has no such fallback, as its `Element` knows only
    // a name.
    if (type.Kind == TypeKind::Ptr && type.Target(address) && !type.Target(address)->FindType())
        return VisitPath(type.At(address, 0), type.Element(), path, access, visit);
    if (type.Kind == TypeKind::Ptr || type.Kind == TypeKind::Ref)
        return VisitPathIn(type.Target(address), path, access, visit);

    const std::string_view name = path.substr(0, path.find('.'));
    // The `min` keeps `substr` from throwing when there is no dot: "Size.x" leaves "x", while "x"
    // leaves an empty rest, which ends the walk.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    // The walk must continue inside the visit, because a property's member is a temporary copy.
    // Writing "Size.x" through a property gets the size, changes x in the copy and then passes the
    // whole size to the setter.
    if (const FieldInfo* field = type.FindField(name))
        return field->Visit(
            address, access, [&](void* member) { VisitPath(member, *field->Type, rest, access, visit); });

    // The letters map to indexes 0 to 3. A vector of two floats has 8 / 4 = 2 components, so "z"
    // with index 2 is refused; an unknown letter gives `npos` and fails the same test.
    const size_t axis = name.size() == 1 ? std::string_view("xyzw").find(name[0]) : std::string_view::npos;
    if (type.Kind != TypeKind::Floats || axis >= type.Size / sizeof(float))
        throw Error("Property not found: " + std::string(name));
    VisitPath(static_cast<float*>(address) + axis, TypeOf<float>(), rest, access, visit);
}

}  // namespace

// Caches a hit, while a miss is searched again at the next call. It must not first run in a base
// class's constructor: `typeid` then gives that base, which would stay cached.
const TypeInfo* Object::FindType() const
{
    if (!_type)
        _type = NearestRegistered(typeid(*this));
    return _type;
}

const Value& detail::ArgumentAt(std::span<const Value> arguments, size_t index)
{
    static const Value none;
    return index < arguments.size() ? arguments[index] : none;
}

void FieldInfo::Visit(void* record, Access access, FunctionRef<void(void*)> visit) const
{
    // For a property this is the subobject of the class that described it, which its getter and
    // setter expect as their owner.
    void* address = static_cast<char*>(record) + Offset;
    if (VisitProperty)
        VisitProperty(*this, address, access, visit);
    else
        visit(address);
}

// `recordType` must be the type whose record holds this field, since `Offset` counts from the
// start of that type. The value is loaded during the visit, because a property's copy is gone
// afterwards.
Value FieldInfo::Get(Object& record, const TypeInfo& recordType) const
{
    Value value;
    Visit(AddressOrThrow(record, recordType), Access::Read, [&](void* member) { value = Type->Load(member); });
    return value;
}

// A value that does not fit throws inside the visit, so a property's setter is not run with it.
void FieldInfo::Set(Object& record, const TypeInfo& recordType, const Value& value) const
{
    Visit(AddressOrThrow(record, recordType), Access::Write, [&](void* member) { Type->Store(member, value); });
}

bool FieldInfo::IsRequired() const
{
    return Needed == Need::Required || (Needed == Need::Default && Type->Kind == TypeKind::Ref);
}

// Copies the base's members and moves their offsets: a field at 8 in a base that lies at 16 ends
// up at 24. Call it before adding the class's own fields, or an inherited field of the same name
// replaces the own one.
void RecordInfo::AddBase(const TypeInfo& base, std::ptrdiff_t offset)
{
    const RecordInfo& inherited = base.Record();
    for (FieldInfo field : inherited.Fields) {
        field.Offset += offset;
        AddField(field);
    }
    // Methods carry no offset, since `Invoke` finds the declaring class by `dynamic_cast`.
    for (const MethodInfo& method : inherited.Methods)
        AddMethod(method);
    // Hooks add up instead of replacing each other, so a base's hooks run before those that the
    // class adds later.
    for (Hook hook : inherited.AfterRead) {
        hook.Offset += offset;
        AfterRead.push_back(hook);
    }
}

void RecordInfo::AddField(const FieldInfo& field)
{
    AddOrReplace(Fields, field);
}

void RecordInfo::AddMethod(const MethodInfo& method)
{
    // In front, so that a class's own method hides its base's, while overloads stay available.
    Methods.insert(std::ranges::find(Methods, method.Name, &MethodInfo::Name), method);
}

void RecordInfo::RunAfterRead(void* record) const
{
    for (const Hook& hook : AfterRead)
        hook.Run(hook.Method, static_cast<char*>(record) + hook.Offset);
}

std::string TypeInfo::QualifiedName() const
{
    return TypeNameIn(Signature);
}

std::string TypeInfo::Name() const
{
    const std::string name = QualifiedName();
    // Searching back from the first `<` skips separators inside template arguments: "a::B<c::D>"
    // gives "B<c::D>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

const RecordInfo& TypeInfo::Record() const
{
    // Pairs with the release store below: a thread that sees the pointer also sees the finished
    // record, without taking the lock.
    if (const RecordInfo* record = __atomic_load_n(&Described, __ATOMIC_ACQUIRE))
        return *record;

    // Recursive, because a description asks for those of its bases.
    static std::recursive_mutex mutex;
    // A deque keeps its elements in place while nested descriptions append theirs, so the
    // reference `record` stays valid.
    static auto* records = new std::deque<RecordInfo>;
    std::lock_guard lock(mutex);
    // Asked again under the lock, as another thread may have finished the description in the
    // meantime.
    if (!Described) {
        RecordInfo& record = records->emplace_back();
        if (Describe)
            Describe(record);
        // Published only once it is complete. Until then `Described` is null, so a `Describe` that
        // asked for its own class's record would start itself again without end.
        __atomic_store_n(&Described, &record, __ATOMIC_RELEASE);
    }
    return *Described;
}

// With fields `size` and `Size`, "Size" finds the second and "SIZE" the first.
const FieldInfo* TypeInfo::FindField(std::string_view name) const
{
    const FieldInfo* inOtherCase = nullptr;
    for (const FieldInfo& field : Record().Fields) {
        if (field.Name.size() != name.size())
            continue;
        if (field.Name == name)
            return &field;
        if (!inOtherCase && EqualsIgnoreCase(field.Name, name))
            inOtherCase = &field;
    }
    return inOtherCase;
}

// Unlike `FindField`, this needs the exact case. Among overloads it gives the one added last,
// because `AddMethod` inserts in front.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const
{
    const std::vector<MethodInfo>& methods = Record().Methods;
    const auto found = std::ranges::find(methods, name, &MethodInfo::Name);
    return found == methods.end() ? nullptr : &*found;
}

bool TypeInfo::Is(const std::type_info& other) const
{
    return Derives(*Id, other);
}

Value TypeInfo::Load(const void* address) const
{
    switch (Kind) {
    case TypeKind::Bool:
        return LoadAs<bool>(address);
    case TypeKind::Integer:
    case TypeKind::Enum:
        return LoadInteger(address);
    case TypeKind::Float:
        return LoadAs<float>(address);
    case TypeKind::Double:
        return LoadAs<double>(address);
    case TypeKind::Text:
        return *static_cast<const std::string*>(address);
    case TypeKind::Ptr:
    case TypeKind::Ref:
        return Target(address);
    case TypeKind::Optional:
        return Count(address) ? Element().Load(At(address, 0)) : Value();
    default:
        break;
    }
    // The remaining kinds are handed out as a boxed copy, which takes both a default constructor
    // and assignment. Classes without these end here.
    if (!Create || !Copy)
        throw Error("A " + QualifiedName() + " cannot be read as a whole");
    const Ptr<Object> box = Create();
    Copy(address, AddressIn(box.Get()));
    return box;
}

void TypeInfo::Store(void* address, const Value& value) const
{
    bool fits = true;
    switch (Kind) {
    case TypeKind::Bool:
        *static_cast<bool*>(address) = value.As<bool>();
        break;
    case TypeKind::Integer:
    case TypeKind::Enum:
        fits = StoreInteger(address, value.As<std::int64_t>());
        break;
    case TypeKind::Float:
        *static_cast<float*>(address) = value.As<float>();
        break;
    case TypeKind::Double:
        *static_cast<double*>(address) = value.As<double>();
        break;
    case TypeKind::Text:
        *static_cast<std::string*>(address) = value.As<std::string>();
        break;
    case TypeKind::Ptr:
    case TypeKind::Ref:
        // A null object means pointing at nothing, so a value that is set but holds no object is
        // refused instead of being taken for null.
        fits = (!value || value.Held()) && PointAt(address, value.Held());
        break;
    case TypeKind::Optional:
        // `Add` replaces the old content with a fresh element before the value is stored into it.
        value ? Element().Store(Add(address, nullptr), value) : Clear(address);
        break;
    default:
        // `Copy` is tested first, because an event has neither it nor `AddressIn`. A held object
        // of another type gives a null address and is refused.
        fits = Copy && AddressIn(value.Held());
        if (fits)
            Copy(AddressIn(value.Held()), address);
    }
    if (!fits)
        throw Error("The value does not fit a " + QualifiedName());
}

std::int64_t TypeInfo::LoadInteger(const void* address) const
{
    switch (Size) {
    case 1:
        return IsSigned ? std::int64_t(LoadAs<std::int8_t>(address)) : LoadAs<std::uint8_t>(address);
    case 2:
        return IsSigned ? std::int64_t(LoadAs<std::int16_t>(address)) : LoadAs<std::uint16_t>(address);
    case 4:
        // The cast makes the result 64 bits wide and signed. Without it, both branches would meet
        // as `uint32_t`, and -1 would come out as 4294967295.
        return IsSigned ? std::int64_t(LoadAs<std::int32_t>(address)) : LoadAs<std::uint32_t>(address);
    default:
        return LoadAs<std::int64_t>(address);
    }
}

bool TypeInfo::StoreInteger(void* address, std::int64_t number) const
{
    switch (Size) {
    case 1:
        return IsSigned ? StoreAs<std::int8_t>(address, number) : StoreAs<std::uint8_t>(address, number);
    case 2:
        return IsSigned ? StoreAs<std::int16_t>(address, number) : StoreAs<std::uint16_t>(address, number);
    case 4:
        return IsSigned ? StoreAs<std::int32_t>(address, number) : StoreAs<std::uint32_t>(address, number);
    default:
        return IsSigned ? StoreAs<std::int64_t>(address, number) : StoreAs<std::uint64_t>(address, number);
    }
}

// Returns a value only so that it can initialise a variable, which is how `Registered` gets it to
// run at start-up.
bool RegisterType(const TypeInfo& type)
{
    Types().Add(type);
    return true;
}

// Looks up the last part of the name and then compares the whole: "engine.Text" becomes
// "engine::Text", and the index is asked for "Text".
std::vector<const TypeInfo*> FindTypes(std::string_view name, const std::type_info& base)
{
    std::string qualified;
    for (const char letter : name)
        qualified += letter == '.' ? "::" : std::string(1, letter);
    const size_t separator = qualified.rfind("::");

    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type :
        Types().WithName(separator == std::string::npos ? qualified : qualified.substr(separator + 2))) {
        if (!type->Is(base))
            continue;
        if (type->QualifiedName() == qualified)
            return {type};
        // The separator in front makes whole parts match: "ui::engine::Text" qualifies for
        // "engine::Text", "myengine::Text" does not.
        if (type->QualifiedName().ends_with("::" + qualified))
            types.push_back(type);
    }
    return types;
}

std::vector<const TypeInfo*> DerivedTypes(const std::type_info& base)
{
    std::vector<const TypeInfo*> types = Types().All();
    // `Is` also holds for the base itself, so that is removed separately.
    std::erase_if(types, [&base](const TypeInfo* type) { return *type->Id == base || !type->Is(base); });
    std::ranges::sort(types, {}, &TypeInfo::QualifiedName);
    return types;
}

Value GetMember(Object& object, std::string_view path)
{
    Value value;
    VisitPathIn(
        &object, path, FieldInfo::Access::Read, [&](void* member, const TypeInfo& type) { value = type.Load(member); });
    return value;
}

// When the store throws, none of the setters along the path has run yet, as they wait for the
// inner visits to return.
void SetMember(Object& object, std::string_view path, const Value& value)
{
    VisitPathIn(&object, path, FieldInfo::Access::Write,
        [&](void* member, const TypeInfo& type) { type.Store(member, value); });
}

}  // namespace base
