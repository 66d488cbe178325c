/*
 * Turns the text of a template, and of the templates it uses, into one tree of blueprints.
 * `Drafter` walks the text recursively: `Apply` orders the keys of one object and `ApplyKey` sends
 * each to its handler, which may come back to `Apply` for children, changes and used files. Field
 * values and settings are stored as pointers to unread text, so a later write simply replaces an
 * earlier one. Used templates apply first, which lets the text that uses them have the last word.
 */
#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/content.h"
#include "engine/assets/short_key.h"

#include <fmt/core.h>

namespace engine {

using base::Json;

namespace {

/// Templates that use each other several times over multiply, so a few lines could otherwise fill the memory.
constexpr int MaxSteps = 200'000;
// `ApplyKey` re-enters itself through children, changes, used files and short keys. The limit also
// ends a short key whose target is itself, which would otherwise recurse without end.
constexpr int MaxDepth = 200;

// `ApplyKey` looks here before it looks at offered keys, so a key offered under one of these names
// is never reached.
constexpr std::string_view SettingKeys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale"};
/// These apply before the others, and in this order, wherever they are written.
constexpr std::string_view EarlyKeys[] = {"use", "remove", "children"};
/// These are read by whoever adds the object or loads the file.
constexpr std::string_view OuterKeys[] = {"repeat", "partial"};

bool IsAmong(std::string_view key, std::span<const std::string_view> keys)
{
    return std::ranges::find(keys, key) != keys.end();
}

// Lets content write a single value where a list is allowed. The span points at `json` itself,
// which must outlive it.
std::span<const Json> OneOrMany(const Json& json)
{
    return json.IsArray() ? std::span(json.Items()) : std::span(&json, 1);
}

Blueprint& RequireBelow(const Blueprint& object, std::string_view path, const Json& place)
{
    // Among several matches, one that the file of `place` names wins over a nearer one that it
    // does not.
    const List<Blueprint*> found = object.FindBelow(path, place.File());
    if (found.IsEmpty())
        place.Fail(fmt::format("there is no \"{}\" below {}", path, object.Name));
    return *found.front();
}

/// Applies the text of templates to a blueprint, one over the other.
class Drafter {
public:
    void ApplyFile(Blueprint& object, const ContentFile& file, const Json& place)
    {
        // Holds only the files that are being applied right now. If A uses B and B uses A, the
        // list is A, B when A comes up again, and that fails. Using B twice in a row is fine,
        // because it is taken off in between.
        if (!_openFiles.AddUnique(&file))
            place.Fail(fmt::format("{} uses itself", file.Path()));
        Apply(object, file.Yaml());
        _openFiles.pop_back();
    }

private:
    void Apply(Blueprint& object, const Json& text)
    {
        // `use` brings in the objects that the other keys refer to, and `remove` comes before
        // `children` so that a removed name can be added afresh. A key that is null is skipped
        // like one that is absent.
        for (const std::string_view key : EarlyKeys) {
            if (const Json& value = text[key]; !value.IsNull())
                ApplyKey(object, key, value);
        }
        for (const auto& [key, value] : text.Members()) {
            if (!IsAmong(key, EarlyKeys) && !IsAmong(key, OuterKeys))
                ApplyKey(object, key, value);
        }
    }

    void ApplyKey(Blueprint& object, std::string_view key, const Json& value)
    {
        CountStep(value);
        if (++_depth > MaxDepth)
            value.Fail("objects or keys are nested too deeply");

        if (key == "use")
            Use(object, value);
        else if (key == "remove")
            Remove(object, value);
        else if (key == "children")
            AddChildren(object, value);
        else if (key == "change")
            Change(object, value);
        else if (key == "before")
            MoveBefore(object, value);
        else if (key == "keys")
            OfferKeys(object, value);
        else if (key == "slot")
            object.Slot = &value;
        else if (const auto setting = std::ranges::find(SettingKeys, key); setting != std::end(SettingKeys))
            object.Settings.Set(*setting, &value);
        else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
            WriteFields(PartFor(object, key, value), value);
        else
            ApplyShortKey(object, key, value);
        // Not reached when something throws, which does no harm: the drafter is dropped along with
        // the draft.
        --_depth;
    }

    void Use(Blueprint& object, const Json& ids)
    {
        // Applied in the order of the list, so a later template writes over an earlier one.
        for (const Json& id : OneOrMany(ids)) {
            const ContentFile* file = Content::Locate(id.AsText(), typeid(SceneObject));
            if (!file)
                id.Fail(fmt::format("there is no template \"{}\"", id.AsText()));
            ApplyFile(object, *file, id);
        }
    }

    static void Remove(Blueprint& object, const Json& names)
    {
        for (const Json& name : OneOrMany(names)) {
            // Component classes are tried first, on this object only. The label plays no part, so
            // "Image" removes "Image" and "Image#Back" alike. Only when no component matches is
            // the name taken as a path to a descendant.
            const auto isNamed = [&](const Blueprint::Part& part) { return part.Type->Name() == name.AsText(); };
            if (std::erase_if(object.Parts, isNamed) > 0)
                continue;
            const Blueprint& descendant = RequireBelow(object, name.AsText(), name);
            descendant.Parent->RemoveChild(descendant);
        }
    }

    void AddChildren(Blueprint& object, const Json& children)
    {
        // Passing the slot's own text as the place makes the search prefer objects named by the
        // file that declared the slot.
        Blueprint& slot = object.Slot ? RequireBelow(object, object.Slot->AsText(), *object.Slot) : object;
        for (const auto& [name, text] : children.Members()) {
            const Json& repeat = text["repeat"];
            // "Star" with a repeat of 3 gives Star1, Star2 and Star3, and with a repeat of 0 gives
            // none. Without `repeat` there is one child, with the plain name.
            for (int number = 1; number <= (repeat.IsNull() ? 1 : repeat.AsInt()); ++number) {
                // Counted here as well, because a child without keys never reaches `ApplyKey`, and
                // a huge `repeat` would go unnoticed.
                CountStep(text);
                const std::string ownName = repeat.IsNull() ? name : name + std::to_string(number);
                // A child that a used template already has is altered instead of added again,
                // whether it is in the slot or directly below the object.
                Blueprint* child = slot.FindChild(ownName) ? slot.FindChild(ownName) : object.FindChild(ownName);
                ApplyNamed(child ? *child : slot.AddChild(ownName), text);
            }
        }
    }

    void Change(Blueprint& object, const Json& changes)
    {
        for (const auto& [path, text] : changes.Members())
            ApplyNamed(RequireBelow(object, path, text), text);
    }

    void ApplyNamed(Blueprint& object, const Json& text)
    {
        // Recorded before the text is applied, so that lookups made on the way already prefer this
        // object.
        object.NamedIn.AddUnique(text.File());
        Apply(object, text);
    }

    static void MoveBefore(Blueprint& object, const Json& name)
    {
        // `AddChildren` applies each child before it adds the next, so a sibling written further
        // down the same list is not found yet.
        const Blueprint* sibling = object.Parent ? object.Parent->FindChild(name.AsText()) : nullptr;
        if (!sibling)
            name.Fail(fmt::format("{} has no sibling \"{}\"", object.Name, name.AsText()));
        object.MoveBefore(*sibling);
    }

    static void OfferKeys(Blueprint& object, const Json& keys)
    {
        for (const auto& [key, targets] : keys.Members()) {
            // An empty list accepts the key and writes nothing. It must not displace targets that
            // a used template already offers, hence `TryAdd`.
            if (targets.IsArray() && targets.Size() == 0)
                object.Keys.TryAdd(key, &targets);
            else
                object.Keys.Set(key, &targets);
        }
    }

    void ApplyShortKey(Blueprint& object, std::string_view key, const Json& value)
    {
        // Keys that the object offers win over the general ones. Their targets are looked up from
        // the place of the offer, and so prefer objects named by the file that made it.
        if (const Json* targets = object.Keys.Get(key)) {
            for (const Json& target : OneOrMany(*targets))
                WriteTarget(object, target.AsString(), target, value);
        } else if (const std::string_view target = ShortKey::TargetOf(key); !target.empty()) {
            WriteTarget(object, target, value, value);
        } else {
            value.Fail(fmt::format("{} has no key \"{}\"", object.Name, key));
        }
    }

    /// A target is "Text.text" or any key, after an optional path: "Label/Text.text", "Icon/active".
    void WriteTarget(Blueprint& top, std::string_view target, const Json& place, const Json& value)
    {
        // "Label/Text.text" splits into the path "Label", the class "Text" and the field "text".
        // Without a slash, `npos + 1` wraps to 0 and the key is the whole target.
        const size_t slash = target.rfind('/');
        Blueprint& object = slash == target.npos ? top : RequireBelow(top, target.substr(0, slash), place);
        const std::string_view key = target.substr(slash + 1);
        const size_t dot = key.rfind('.');
        if (dot == key.npos)
            ApplyKey(object, key, value);
        else
            WriteField(PartFor(object, key.substr(0, dot), place), key.substr(dot + 1), value);
    }

    /// A class and one derived from it name the same component, which is of the derived class.
    static Blueprint::Part& PartFor(Blueprint& object, std::string_view key, const Json& place)
    {
        // "Text#Title" gives the class "Text" and the label "#Title", with its '#'. Without a '#'
        // the label is empty.
        const size_t hash = std::min(key.find('#'), key.size());
        const std::string_view label = key.substr(hash);
        const base::TypeInfo& type = ContentReader::FindClass(key.substr(0, hash), typeid(Component), place);

        // An exact match anywhere in the list must win over a related class that stands earlier,
        // hence a separate pass.
        for (Blueprint::Part& part : object.Parts) {
            if (part.Label == label && part.Type == &type)
                return part;
        }
        for (Blueprint::Part& part : object.Parts) {
            if (part.Label != label)
                continue;
            // The part becomes the derived class in place and keeps the fields written so far. A
            // part that is already more derived than `type` is returned as it is.
            if (type.Is(*part.Type->Id))
                part = {&type, part.Label, &place, std::move(part.Fields), {}};
            if (part.Type->Is(*type.Id))
                return part;
        }
        // The reference holds only until another part is added, since the vector may then move its
        // elements.
        return object.Parts.emplace_back(Blueprint::Part{&type, std::string(label), &place, {}, {}});
    }

    static void WriteFields(Blueprint::Part& part, const Json& fields)
    {
        for (const auto& [name, value] : fields.Members())
            WriteField(part, name, value);
    }

    static void WriteField(Blueprint::Part& part, std::string_view name, const Json& value)
    {
        // Stored under the name from the class's description, so a second write to the field
        // replaces the first.
        part.Fields.Set(ContentReader::FindField(*part.Type, name, value).Name, &value);
    }

    void CountStep(const Json& place)
    {
        // Counts across all files of one draft and never goes down, unlike `_depth`. Step 200,000
        // still passes and the next one fails.
        if (++_steps > MaxSteps)
            place.Fail("the template is too large");
    }

    List<const ContentFile*> _openFiles;
    int _steps = 0;
    int _depth = 0;
};

}  // namespace

std::unique_ptr<Blueprint> DraftBlueprint(const ContentFile& file)
{
    auto root = std::make_unique<Blueprint>();
    root->Name = AssetKind::NameOf(file);
    // A fresh drafter for each draft starts with no open files and with both counters at zero.
    Drafter().ApplyFile(*root, file, file.Yaml());
    return root;
}

}  // namespace engine
