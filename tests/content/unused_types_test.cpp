/*
 * Finds component classes that can be made and that the game's sources declare, but that neither
 * content nor code puts to use, and demands a reason for each. ClassesInSources scans the source
 * text for declarations and for AddComponent calls, while NamedInContent drafts the blueprints of
 * templates and scenes and gathers the types of their parts. The test joins both with the
 * registered component types and holds the result against the two lists. It works in both
 * directions: an unused class must be listed, and a listed class must exist and still be unused.
 */
#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/content.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/engine_test.h"

#include <map>
#include <set>

namespace {

using engine::ContentFile;

/// Components and tracks that content may name but nothing uses, each with the reason that this is right.
const std::map<std::string, std::string> Excused = {
    {"AbilityIconWidgetController", "no screen calls it; ability cells and cards show abilities"},
    {"AbilityTooltipController", "nothing in the game opens it; the card popup tells what an ability does"},
    {"AnimIgnoreOptimization", "an empty marker that a model may carry; no figure of ours needs it"},
    {"BattleCompanionUIController", "nothing in the battle initialises it; companions show on their own bars"},
    {"BlockIndicator", "a world-space indicator that nothing in the battle spawns"},
    {"BoxCollider", "figures take capsules, and nothing else of ours is hit by a ray in the world"},
    {"CameraScroller", "a camera extra that nothing in the game calls; a scene may carry it"},
    {"CamScript", "a camera extra that nothing in the game calls; a scene may carry it"},
    {"CamShake", "a camera extra that nothing in the game calls; the rig's Shake does the shaking"},
    {"CharacterManagementSelectCharacterController",
        "it is for templates without the hero strip, and ours has the strip"},
    {"CombatNode", "a designer's mark with no behaviour, that no code reads"},
    {"CritIndicator", "a world-space indicator that nothing in the battle spawns; callouts show critical hits"},
    {"DamageIndicator", "a world-space indicator that nothing in the battle spawns; callouts show damage"},
    {"DebugNormals", "a developer's view of a mesh's normals"},
    {"DownloadObbExample", "only a build that needs data files puts it on the core object; ours ships whole"},
    {"FlyingItemWidget", "no screen activates one; a screen that wants the effect may place it"},
    {"FXConfig", "what the effect tools draw each class of track with; the game never reads it"},
    {"FXMovePreview", "lets a tool play a move outside the game; the game never drives it"},
    {"FXPreview", "lets a tool play a general effect outside the game; the game never drives it"},
    {"HSV", "a designer's colour note with no behaviour"},
    {"HubController", "the hub of the older layout; ours is HubContainerController's"},
    {"IndicatorBase", "the base of the world-space indicators, which nothing in the battle spawns"},
    {"LayoutElementFitter", "nothing uses it; our layouts fit without it"},
    {"LightmapInitializer", "no scene of ours is lightmapped"},
    {"Localization", "templates give a text its id with label:, which localises it"},
    {"ManaPipController", "the HUD's own pips play clips instead"},
    {"MapCharacter", "a developer aid that nothing creates or calls"},
    {"MapNode", "a developer aid that nothing creates or calls"},
    {"MapThis", "a developer aid that nothing creates or calls"},
    {"Message", "a designer's note of a letter's fields, with no behaviour, that no code reads"},
    {"MissIndicator", "a world-space indicator that nothing in the battle spawns; callouts show misses"},
    {"NonDrawingGraphic", "the same invisible touch target as the kit's HitArea, which our templates use"},
    {"ProtoProjectile", "a prototype projectile that nothing launches; the effect projectiles replaced it"},
    {"RecipeCellController", "no screen sets one up; the crafting recipe lists item cells"},
    {"RowBasedGridWidgetController", "no screen lays its cells out in fixed rows; lists use the recycling scroll view"},
    {"SendObjectPosToMaterial", "no material of ours reads an object's position"},
    {"ShaderSwitchingController", "a developer's switch of shader keywords"},
    {"StaggerIndicator", "a world-space indicator that nothing in the battle spawns"},
    {"StunIndicator", "a world-space indicator that nothing in the battle spawns"},
    {"SuperCamQuickControl", "an empty camera extra that nothing calls"},
    {"SuperRectMask", "it clips nothing and its matrix is never published; nothing uses it"},
    {"TemplatePointer", "designer and developer tooling only"},
    {"ToggleGroup", "no screen of ours offers one choice among toggles; tabs and selectors do that"},
    {"TooltipItemController", "the row-style tooltip item, which no tooltip builds; tooltips use the framework's item"},
};

/// Components and tracks that are meant to be placed in content and are not yet. Delete a line once its type is used.
const std::map<std::string, std::string> NotPlacedYet = {};

std::filesystem::path InProject(std::string_view path)
{
    // The project's root is taken to be the folder that holds the content folder.
    return platform::Folders::Content().parent_path() / path;
}

bool IsNameLetter(char letter)
{
    // The cast is needed because isalnum is undefined for negative values, which a char of a
    // non-English letter can have.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// The name that starts at `at`, without the namespaces in front of its last part.
std::string NameAt(std::string_view code, size_t at)
{
    std::string name;
    // Each colon throws away what was gathered so far, so "engine::ui::Button" ends as "Button".
    // Any other sign, such as a space or an angle bracket, ends the name. A start beyond the end
    // of the code gives an empty name.
    for (; at < code.size() && (IsNameLetter(code[at]) || code[at] == ':'); ++at)
        name = code[at] == ':' ? std::string() : name + code[at];
    return name;
}

/// The classes that the game's own sources declare with a base (so that what the tests declare for themselves is
/// left out), and those that they add to objects.
std::set<std::string> ClassesInSources(std::set<std::string>& createdByCode)
{
    // This is a search in plain text, not a parse, so names that are no components get in too.
    // They do no harm, as the test only asks for the names of component types.
    std::set<std::string> declared;
    for (const std::filesystem::path& file : platform::ListFiles(InProject("src"))) {
        const std::string code = platform::ReadFile(file);
        for (const std::string_view word : {"class ", "struct "}) {
            for (size_t at = code.find(word); at != code.npos; at = code.find(word, at + 1)) {
                // Skips a match inside a longer word, such as "subclass ".
                if (at > 0 && IsNameLetter(code[at - 1]))
                    continue;
                const std::string name = NameAt(code, at + word.size());
                const size_t next = code.find_first_not_of(' ', at + word.size() + name.size());
                // A colon or "final" after the name marks a declaration with a base. A forward
                // declaration such as "class Animator;" has a semicolon there and is left out, as
                // is a class without a base, which cannot be a component.
                if (next != code.npos && (code[next] == ':' || code.compare(next, 6, "final ") == 0))
                    declared.insert(name);
            }
        }
        constexpr std::string_view Adding = "AddComponent<";
        // "AddComponent<engine::Animator>" adds "Animator". Only calls that spell out the type are
        // seen; inside a template the name gathered is that of the parameter.
        for (size_t at = code.find(Adding); at != code.npos; at = code.find(Adding, at + 1))
            createdByCode.insert(NameAt(code, code.find_first_not_of(' ', at + Adding.size())));
    }
    return declared;
}

void CollectParts(const engine::Blueprint& object, std::set<const base::TypeInfo*>& named)
{
    // A set holds each type once, however many objects carry it.
    for (const engine::Blueprint::Part& part : object.Parts)
        named.insert(part.Type);
    // Children are followed to any depth, so a component deep inside a template counts like one at
    // its root.
    for (const auto& child : object.Children)
        CollectParts(*child, named);
}

/// Every class of component that some template or scene of the content names, directly or through what it uses.
std::set<const base::TypeInfo*> NamedInContent()
{
    std::set<const base::TypeInfo*> named;
    for (const ContentFile* file : engine::ContentIndex::Files()) {
        // Passes over files of no known kind, kinds with other endings, and files that lie
        // directly in the content folder, whose path has no slash.
        const engine::AssetKind* kind = engine::AssetKind::Of(*file);
        if (!kind || (kind->Ending() != ".yaml" && kind->Ending() != ".scene.yaml")
            || !base::Contains(file->Path(), '/'))
            continue;
        try {
            // The draft is complete before any part is collected, so a file that throws adds
            // nothing to the set.
            CollectParts(*engine::DraftBlueprint(*file), named);
        } catch (const std::exception&) {
            // Plain documents have no blueprint; a template that is broken fails the content test.
        }
    }
    return named;
}

using EveryComponentType = EngineTest;

TEST_F(EveryComponentType, IsUsedOrExcused)
{
    std::set<std::string> createdByCode;
    // This call also fills createdByCode, so it must come before isUsed is first asked.
    const std::set<std::string> declared = ClassesInSources(createdByCode);
    const std::set<const base::TypeInfo*> named = NamedInContent();

    const List<const base::TypeInfo*> components = base::DerivedTypes(typeid(Component));
    // Content is matched by the type itself, but code only by its bare name, since the source text
    // gives nothing more.
    const auto isUsed
        = [&](const base::TypeInfo* type) { return named.contains(type) || createdByCode.contains(type->Name()); };
    // A base is used when any class derived from it is.
    std::set<std::string> unused;
    for (const base::TypeInfo* type : components) {
        // If a template names only a derived class, its base counts as used as well. The reverse
        // does not hold: use of a base says nothing for the classes derived from it.
        const auto isUsedAs = [&](const base::TypeInfo* derived) { return derived->Is(*type->Id) && isUsed(derived); };
        // A type without Create is not reported, nor is one that the sources under "src" do not
        // declare, such as a component made for a test.
        if (type->Create && declared.contains(type->Name()) && std::ranges::none_of(components, isUsedAs))
            unused.insert(type->Name());
    }
    for (const std::string& name : unused) {
        EXPECT_TRUE(Excused.contains(name) || NotPlacedYet.contains(name))
            << name << " can be named in content, but no template, scene, figure or effect names it and no code "
            << "creates it: place it where it belongs, or excuse it with its reason";
    }
    // This keeps the lists from going stale: an entry has to leave once its class is used, renamed
    // or deleted.
    for (const auto& list : {Excused, NotPlacedYet}) {
        for (const auto& [name, reason] : list) {
            EXPECT_FALSE(reason.empty()) << name << " is listed without a reason";
            const auto isNamed = [&](const base::TypeInfo* type) { return type->Name() == name; };
            // Asked first, because a name that is no component is not among the unused ones either
            // and would otherwise be reported as in use.
            if (std::ranges::none_of(components, isNamed))
                ADD_FAILURE() << name << " is listed, but there is no such component";
            else if (!unused.contains(name))
                ADD_FAILURE() << name << " is in use now: take it off the list";
        }
    }
}

}  // namespace
