/*
 * Fills described C++ values from JSON, walking the document and the type description together.
 * Both ReadJson functions make a fresh Reader, whose ReadDocument hands the root to Read; that
 * picks a branch by the kind of the target type and recurses through fields, pointees, optionals,
 * items and map entries. One template serves Json and JsonView, and Materialize bridges the two
 * where a helper takes only a Json. Fields, items and map entries share _path, which they build up
 * while a JsonError unwinds. Nothing is rolled back, so values read before an error stay changed.
 */
#include <fmt/format.h>

#include "base/json_binding.h"

namespace base {

namespace {

// Returns its argument itself, without a copy, so the result must not outlive the node.
const Json& Materialize(const Json& json)
{
    return json;
}

Json Materialize(JsonView view)
{
    return view.ToJson();
}

std::string NamesIn(const EnumTable& table)
{
    std::string names;
    for (const EnumTable::Entry& entry : table.Entries())
        names += (names.empty() ? "" : ", ") + std::string(entry.Name);
    return names;
}

// A list is combined with a bitwise or: entries worth 1 and 4 give 5, and an empty list gives 0.
// Numbers are taken as they are, without a check that a name has that value.
std::int64_t ReadEnum(const Json& json, const TypeInfo& type)
{
    if (json.IsNumber() || !type.Names)
        return json.AsInt64();
    if (json.IsArray()) {
        std::int64_t flags = 0;
        for (const Json& flag : json.Items())
            flags |= ReadEnum(flag, type);
        return flags;
    }
    const std::optional<std::int64_t> value = type.Names().Parse(json.AsText());
    if (!value)
        json.Fail(fmt::format("\"{}\" is no {} ({})", json.AsText(), type.Name(), NamesIn(type.Names())));
    return *value;
}

/// Takes `[1, 2, 3]`, `{x: 1, z: 3}`, or one number for every axis. Axes that are not given stay as they are.
void ReadFloats(const Json& json, std::span<float> floats)
{
    if (json.IsArray()) {
        if (json.Size() > floats.size())
            json.Fail(fmt::format("expected at most {} numbers", floats.size()));
        for (size_t i = 0; i < json.Size(); ++i)
            floats[i] = json[i].AsFloat();
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            // A key that is not one character long becomes floats.size() and an unknown letter
            // becomes npos, so the single test below refuses both. It also refuses an axis the
            // target lacks: "w" is 3, which is out of range for three floats.
            const size_t axis = key.size() == 1 ? std::string_view("xyzw").find(key[0]) : floats.size();
            if (axis >= floats.size())
                value.Fail(fmt::format("\"{}\" is no axis", key));
            floats[axis] = value.AsFloat();
        }
    } else {
        std::ranges::fill(floats, json.AsFloat());
    }
}

Value ReadKey(std::string_view key, const TypeInfo& type)
{
    // The key is wrapped as text, so an enumeration with names looks it up as a name, even if it
    // consists of digits.
    return type.Kind == TypeKind::Enum ? Value(ReadEnum(Json(key), type)) : Value(key);
}

/// Reads a `Json` or a `JsonView` into described types.
template<class Node>
class Reader {
public:
    explicit Reader(ReadRules* rules)
        : _rules(rules)
    {
    }

    void ReadDocument(const Node& node, void* address, const TypeInfo& type)
    {
        try {
            Read(node, address, type);
        } catch (const JsonError& error) {
            // Content has files and lines, which say more than a path.
            if (_path.empty() || _rules)
                throw;
            throw JsonError(fmt::format("{} (at {}{})", error.what(), type.Name(), _path));
        }
    }

private:
    void Read(const Node& node, void* address, const TypeInfo& type)
    {
        if constexpr (std::is_same_v<Node, Json>) {
            if (_rules && _rules->Intercept(node, address, type))
                return;
        }
        // This comes after Intercept, which has to see nulls, and before the type's own hook and
        // the switch, which therefore never get one.
        if (node.IsNull())
            return;
        if (type.ReadJson)
            return type.ReadJson(Materialize(node), address);

        switch (type.Kind) {
        case TypeKind::Bool:
            *static_cast<bool*>(address) = node.AsBool();
            return;
        case TypeKind::Integer:
            return StoreInteger(node, node.AsInt64(), address, type);
        case TypeKind::Enum:
            return StoreInteger(node, ReadEnum(Materialize(node), type), address, type);
        case TypeKind::Float:
            *static_cast<float*>(address) = static_cast<float>(node.AsDouble());
            return;
        case TypeKind::Double:
            *static_cast<double*>(address) = node.AsDouble();
            return;
        case TypeKind::Text:
            return ReadText(node, *static_cast<std::string*>(address));
        case TypeKind::Floats:
            return ReadFloats(Materialize(node), {static_cast<float*>(address), type.Size / sizeof(float)});
        case TypeKind::Record:
            return ReadRecord(node, address, type);
        case TypeKind::Ptr:
            return ReadPointee(node, address, type);
        case TypeKind::Optional:
            // A filled optional is updated in place, and an empty one gets an element first. Nulls
            // have returned above, so they do not empty it.
            return Read(node, type.Count(address) ? type.At(address, 0) : type.Add(address, nullptr), type.Element());
        case TypeKind::List:
            return ReadList(node, address, type);
        case TypeKind::Map:
            return ReadMap(node, address, type);
        default:
            Materialize(node).Fail("a " + type.QualifiedName() + " cannot be read from data");
        }
    }

    static void StoreInteger(const Node& node, std::int64_t number, void* address, const TypeInfo& type)
    {
        // The result tells whether the number was stored, so one that is out of range becomes an
        // error and is not cut to size.
        if (!type.StoreInteger(address, number))
            Materialize(node).Fail(fmt::format("{} does not fit a {}", number, type.Name()));
    }

    static void ReadText(const Node& node, std::string& text)
    {
        // A string is assigned directly, which spares a view the detour through a Json. Other
        // kinds need the conversion in AsText.
        if (node.Kind() == JsonKind::String)
            text = node.AsString();
        else
            text = Materialize(node).AsText();
    }

    void ReadRecord(const Node& node, void* address, const TypeInfo& type)
    {
        const RecordInfo& record = type.Record();
        const FieldInfo* const end = record.Fields.data() + record.Fields.size();
        // The rows of a table list their keys in one order, usually that of the description.
        const FieldInfo* expected = record.Fields.data();
        for (const auto& [key, value] : node.Members()) {
            // The guess compares the exact name and saves a lookup when keys follow the
            // description. Any other key, such as one in a different case, goes to FindField, and
            // the guess then moves on to the field behind the one found. An unknown key leaves the
            // guess where it was.
            const FieldInfo* field = expected != end && expected->Name == key ? expected : type.FindField(key);
            if (field && field->IsWritable()) {
                expected = field + 1;
                ReadField(value, address, *field);
            } else if constexpr (std::is_same_v<Node, Json>) {
                if (_rules)
                    _rules->OnUnknownKey(key, value, type);
            }
        }
        // Runs once all members are read, even if the object had none, but not when one of them
        // throws.
        record.RunAfterRead(address);
    }

    void ReadField(const Node& node, void* record, const FieldInfo& field)
    {
        try {
            if (field.IsProperty())
                field.Visit(record, FieldInfo::Access::Write, [&](void* member) { Read(node, member, *field.Type); });
            else
                Read(node, static_cast<char*>(record) + field.Offset, *field.Type);
        } catch (const JsonError&) {
            // Inner levels have written their part already, so each piece goes in front: .name,
            // then [2].name, then .cards[2].name.
            _path = fmt::format(".{}{}", field.Name, _path);
            throw;
        }
    }

    void ReadPointee(const Node& node, void* address, const TypeInfo& type)
    {
        const TypeInfo& element = type.Element();
        if (Object* existing = type.Target(address)) {
            // The object may be of a type derived from the element type. Reading it by its actual
            // description reaches the fields that the element type does not know.
            if (const TypeInfo* actual = existing->FindType(); actual && actual->Is(*element.Id))
                return Read(node, actual->AddressIn(existing), *actual);
        } else if (element.Create) {
            // The object that Create returns is a temporary owner which ends with this statement,
            // so PointAt has to take hold of the pointee within it.
            type.PointAt(address, element.Create().Get());
        } else {
            Materialize(node).Fail("a " + element.QualifiedName() + " cannot be made from data");
        }
        Read(node, type.At(address, 0), element);
    }

    void ReadList(const Node& node, void* address, const TypeInfo& type)
    {
        const TypeInfo& element = type.Element();
        // Fetched before Clear, so that a value of the wrong kind throws while the old list is
        // still whole.
        const auto& items = node.Items();
        type.Clear(address);
        try {
            for (const Node& item : items)
                Read(item, type.Add(address, nullptr), element);
        } catch (const JsonError&) {
            // The failing item was added before it was read, so its index is the count less one: a
            // failure in the third item gives [2].
            _path = fmt::format("[{}]{}", type.Count(address) - 1, _path);
            throw;
        }
    }

    void ReadMap(const Node& node, void* address, const TypeInfo& type)
    {
        const auto& members = node.Members();
        type.Clear(address);
        for (const auto& [name, value] : members) {
            try {
                // Converted inside the try block, so that a bad key is reported with its path just
                // like a bad value.
                const Value key = ReadKey(name, type.Key());
                Read(value, type.Add(address, &key), type.Element());
            } catch (const JsonError&) {
                _path = fmt::format(".{}{}", name, _path);
                throw;
            }
        }
    }

    ReadRules* _rules;
    std::string _path;  ///< Gathered while an error unwinds.
};

}  // namespace

void ReadJson(const Json& json, void* address, const TypeInfo& type, ReadRules* rules)
{
    Reader<Json>(rules).ReadDocument(json, address, type);
}

void ReadJson(JsonView json, void* address, const TypeInfo& type)
{
    // There are no rules for views, because ReadRules takes its values as Json.
    Reader<JsonView>(nullptr).ReadDocument(json, address, type);
}

}  // namespace base
