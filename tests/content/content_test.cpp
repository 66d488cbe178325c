/*
 * Checks that the content hangs together: files load, and the names in them lead somewhere.
 * EveryAsset reads the asset files and clones the templates, EveryRow builds asset ids from
 * columns of the game data tables, and EveryName searches YAML values and the string literals of
 * the source. The last two share NameChecker, which turns a text into an asset id and looks it up.
 * Rows are held to more: a text that is no asset id fails there, while the search passes over it.
 */
#include "app/setup.h"
#include "base/text.h"
#include "battle/flow/level_info_list.h"
#include "client/data/tables/all_tables.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/engine_test.h"
#include "tests/support/gamedata_test.h"

#include <regex>
#include <set>

namespace {

using base::Json;
using engine::ContentFile;

/// Folders and files that their owners read as plain YAML, as they do the files at the top.
constexpr std::string_view PlainData[] = {"gamedata/", "texts/", "sandbox/", "ui/theme.yaml"};
/// The starts of ids without a bundle that code names, and where each is looked up.
constexpr std::pair<std::string_view, std::string_view> IdStarts[]
    = {{"UI/", "ui_bundle/"}, {"GameMode/", ""}, {"Cameras/", ""}, {"Configs/", ""}, {"DB/", ""}, {"ui/", ""}};

// The project folder is the parent of the content folder. An empty path gives the project folder
// itself.
std::filesystem::path InProject(std::string_view path)
{
    return platform::Folders::Content().parent_path() / path;
}

// An asset file has a known kind, lies in some folder and is not plain data. The loading test
// filters with this first, which is what lets IsPartial use the kind without a null check.
bool IsAssetFile(const ContentFile* file)
{
    const auto isIn = [&](std::string_view start) { return file->Path().starts_with(start); };
    return engine::AssetKind::Of(*file) && base::Contains(file->Path(), '/') && std::ranges::none_of(PlainData, isIn);
}

// Expects a file that has an asset kind, since the kind is dereferenced. The ending is compared
// first, so that only YAML files are parsed.
bool IsPartial(const ContentFile& file)
{
    return engine::AssetKind::Of(file)->Ending() == ".yaml" && file.Yaml()["partial"].BoolOr(false);
}

/// Finds the text ids and asset ids in a text, and fails the test for each that does not exist.
class NameChecker {
public:
    // Text ids are the keys of the English files, so a text that exists only in another language
    // counts as missing.
    NameChecker()
    {
        for (const ContentFile* file : engine::ContentIndex::Files("texts/en/", ".yaml")) {
            for (const auto& [id, text] : file->Yaml().Members())
                _texts.insert(id);
        }
    }

    // Goes down through arrays and objects to the strings. Of an object only the values are
    // checked, not the keys.
    void CheckValues(const Json& json)
    {
        if (json.IsString())
            Check(json.AsString(), json.Place());
        if (json.IsArray())
            std::ranges::for_each(json.Items(), [this](const Json& item) { CheckValues(item); });
        if (json.IsObject())
            std::ranges::for_each(json.Members(), [this](const auto& member) { CheckValues(member.second); });
    }

    /// Checks the string literals of a source file, except comments and those that something is appended to.
    void CheckLiterals(std::string_view code, const std::string& place)
    {
        // Each round handles one literal and goes on behind its closing quote. The search for the
        // end also stops at a line break, so a lone quote cannot swallow the lines below it.
        for (size_t open = code.find('"'); open != code.npos;) {
            // On the first line rfind finds nothing and returns npos, and adding 1 wraps that to
            // 0, the start of the code.
            const size_t lineStart = code.rfind('\n', open) + 1;
            const size_t close = code.find_first_of("\"\n", open + 1);
            const std::string_view after = code.substr(close + 1);
            const bool isComment = base::Contains(code.substr(lineStart, open - lineStart), "// ");
            // A literal followed by " +" is only the beginning of a name, which cannot be looked
            // up before the rest is known.
            if (!isComment && !after.starts_with(" +"))
                Check(code.substr(open + 1, close - open - 1), place);
            open = code.find('"', close + 1);
        }
    }

    /// For an id that a row of the game data leads to.
    static void CheckAsset(const std::string& id, const std::string& row)
    {
        // Unlike Check, this also fails for an id that is empty, unfinished or of no known form,
        // because a row must lead to an asset.
        const std::string asset = AssetIdIn(id);
        EXPECT_TRUE(!asset.empty() && IsWhole(id) && Exists(asset))
            << "the row " << row << ": there is no asset " << id;
    }

private:
    void Check(std::string_view text, const std::string& place)
    {
        // One string may hold several text ids between other words, so each word is judged by
        // itself. With "ID_A and ID_B", both ids are looked up and "and" is passed over.
        if (base::Contains(text, "ID_")) {
            for (const std::string& word : base::Split(text, ' ')) {
                if (word.starts_with("ID_") && IsWhole(word) && !_texts.contains(word))
                    ADD_FAILURE() << place << ": there is no text " << word;
            }
        }
        // Asset ids contain a slash, so plain words end here.
        if (!base::Contains(text, '/') || !IsWhole(text))
            return;
        if (const std::string id = AssetIdIn(text); !id.empty() && !Exists(id))
            ADD_FAILURE() << place << ": there is no asset " << text;
    }

    /// Not the start of a name, nor a pattern for one.
    static bool IsWhole(std::string_view name)
    {
        return !name.ends_with('_') && !name.ends_with('/') && !name.ends_with(".h")
            && name.find_first_of("{}*") == name.npos;
    }

    // Returns the id to look up, or an empty string if the text does not look like one. With the
    // path prefix gone, an id that names its bundle stays as it is, while "UI/Map" becomes
    // "ui_bundle/UI/Map" and "Configs/Map" gets nothing in front.
    static std::string AssetIdIn(std::string_view text)
    {
        if (text.starts_with(engine::Bundle::PathPrefix))
            text.remove_prefix(engine::Bundle::PathPrefix.size());
        if (base::ContainsIgnoreCase(text, "_bundle/") && !text.starts_with('_'))
            return std::string(text);
        for (const auto& [start, folder] : IdStarts) {
            if (text.starts_with(start))
                return std::string(folder).append(text);
        }
        return {};
    }

    static bool Exists(const std::string& id)
    {
        // An id may name an asset, a file without its ending, a folder or a file in full. The
        // added '.' and '/' close the name, so that "a/b" is not found merely because "a/bc.png"
        // exists.
        return engine::Content::Locate(id) || !engine::ContentIndex::Files(id + '.').IsEmpty()
            || !engine::ContentIndex::Files(id + '/').IsEmpty() || engine::ContentIndex::Find(id);
    }

    std::set<std::string> _texts;
};

/// The files are dealt out to several tests, which run side by side.
constexpr int Shares = 4;

// The parameter is the number of the share, from 0 up to but not including Shares.
class EveryAsset : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(EveryAsset, LoadsAndEveryTemplateClones)
{
    const List<const ContentFile*> files = engine::ContentIndex::Files().FindAll(IsAssetFile);
    // Test 1 of 4 takes files 1, 5, 9 and so on. Together the shares cover each file once,
    // provided the list has the same order in every test.
    for (int i = GetParam(); i < files.Count(); i += Shares) {
        const ContentFile& file = *files[i];
        try {
            // A partial file is only drafted, not read as an asset of its own.
            if (IsPartial(file))
                engine::DraftBlueprint(file);
            else if (const Ptr<base::Object> asset = engine::Content::Read(file.Key()); !asset)
                ADD_FAILURE() << file.Path() << " gives nothing";
            else if (const Ref<SceneObject> original = asset.As<SceneObject>())
                engine::DestroyImmediate(engine::Clone(original));
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.Path() << " does not load: " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryAsset, testing::Range(0, Shares));

using EveryName = EngineTest;

TEST_F(EveryName, InContentExists)
{
    NameChecker checker;
    // Takes in all YAML files, including the plain data that the loading test leaves out.
    for (const ContentFile* file : engine::ContentIndex::Files({}, ".yaml"))
        checker.CheckValues(file->Yaml());
}

class EveryRow : public GamedataTest {
protected:
    // Makes the check callable by its bare name in the tests below, including from lambdas that
    // capture nothing.
    static constexpr auto CheckAsset = NameChecker::CheckAsset;

    /// For a column that may be empty.
    static void CheckOptionalAsset(const std::string& folder, const std::string& name, const std::string& row)
    {
        if (!name.empty())
            CheckAsset(folder + name, row);
    }
};

TEST_F(EveryRow, HasItsTemplatesAndPictures)
{
    const auto checkIcons = [](const auto& table) {
        for (const auto& row : table->Items)
            CheckAsset(row->GetIcon(), row->GetID());
    };
    checkIcons(Tables()->Abilities);
    checkIcons(Tables()->Companions);
    checkIcons(Tables()->Gems);
    checkIcons(Tables()->Items);
    checkIcons(Tables()->ItemTypes);

    // The folder is the part of the ID before the first underscore: a card "a_b_c" is expected at
    // "abilities_bundle/a/a_b_c".
    for (const auto& card : Tables()->Abilities->Items)
        CheckAsset("abilities_bundle/" + base::Split(card->ID, '_').front() + "/" + card->ID, card->ID);
    for (const auto& character : Tables()->Characters->Items) {
        CheckAsset("characters_bundle/" + character->ModelID, character->ID);
        // Icons are demanded of heroes only, while the model is demanded of every character.
        if (CharacterData::IsHeroCharacter(character->ClassType))
            CheckAsset(character->GetIcon(), character->ID);
    }
    for (const auto& product : Tables()->Catalog->Items) {
        // The picture of a piece of news is on the server, and a card draws itself.
        if (!product->ID.starts_with("motd_") && !product->Icon.starts_with("show_card:"))
            CheckOptionalAsset("UI/CommonIcons/", product->Icon, product->ID);
    }
}

TEST_F(EveryRow, HasItsArenaItsChestAndItsCard)
{
    // The flag is global, so it is raised only while the component is added and then put back for
    // whatever runs next.
    const bool fromMenu = std::exchange(Setup::fromMenu, true);
    const auto levels = Host->AddComponent<LevelInfoList>();
    Setup::fromMenu = fromMenu;
    for (const auto& battle : Tables()->Battle->Items) {
        CheckAsset(levels->GetLevelAsset(battle->SceneID), battle->ID);
        CheckAsset("UI/CommonIcons/Quests/icon_quest_" + battle->SceneID, battle->ID);
    }
    for (const auto& treasure : Tables()->Treasure->Items) {
        CheckAsset("Gameplay_Bundle/" + treasure->AssetName, treasure->ID);
        // Each treasure has two map icons, one for each state, named after its ID.
        for (const char* state : {"_active", "_inactive"})
            CheckAsset("UI/CommonIcons/MapIcons/" + treasure->ID + state, treasure->ID);
    }
    for (const auto& item : Tables()->Items->Items)
        CheckOptionalAsset("UI/ItemCards/", item->CardPath, item->ID);
}

TEST_F(EveryRow, OfTheStoryHasItsFacesAndItsBackdrop)
{
    const std::string portraits = "Dialog_Bundle/Portraits/";
    for (const auto& line : Tables()->Dialogue->Items) {
        CheckOptionalAsset("Dialog_Bundle/Backgrounds/", line->Background, line->ID);
        for (const std::string& face :
            {line->PortraitLeftBack, line->PortraitLeftFront, line->PortraitRightFront, line->PortraitRightBack})
            CheckOptionalAsset(portraits, face, line->ID);
    }
    for (const auto& step : Tables()->FTE->Items) {
        CheckOptionalAsset(portraits, step->Speaker, step->ID);
        CheckOptionalAsset("UI/16.0_FTUE/", step->TemplateToLoad, step->ID);
    }
}

TEST_F(EveryRow, OfTheTutorialWaitsForEveryTriggerThatTheGameSends)
{
    std::set<std::string> unheard;
    // The raw string needs its own delimiter, because the pattern contains a bracket followed by a
    // quote, which would end a plain one. The group captures just the name of the trigger.
    const std::regex broadcast(R"re(BroadcastMessage\("(FTE_[A-Z_]+)"\))re");
    for (const std::filesystem::path& file : platform::ListFiles(InProject("src"))) {
        const std::string code = platform::ReadFile(file);
        for (std::sregex_iterator at(code.begin(), code.end(), broadcast), end; at != end; ++at)
            unheard.insert((*at)[1]);
    }
    // Without this known trigger, a search that matched nothing would leave the set empty and the
    // test would pass without checking anything.
    ASSERT_TRUE(unheard.contains("FTE_GACHA_ON_LOAD")) << "The search finds no trigger.";

    for (const auto& step : Tables()->FTE->Items) {
        // Erasing a name that is not in the set does nothing, so several steps may wait for the
        // same trigger.
        unheard.erase(step->event_id);
        // A card of the book that a step points at shows how to drag it, and hears the drop itself.
        if (std::ranges::any_of(step->ComponentIDs, [](const std::string& id) { return id.starts_with("book_"); }))
            unheard.erase("FTE_ABILITY_EQUIPPED");
    }
    EXPECT_TRUE(unheard.empty()) << "No step waits for " << base::Join(unheard, ", ");
}

TEST_F(EveryRow, OfTheTutorialThatLeadsToAPlaceWaitsForTheLevelThatOpensIt)
{
    const std::pair<const char*, const char*> guides[]
        = {{"fte_hub_event", "RAINBOW_ROAD"}, {"fte_chapter_event_home", "RAINBOW_ROAD"}};
    for (const auto& [sequence, feature] : guides) {
        const auto steps = Tables()->FTE->GetFTESequence(sequence);
        ASSERT_FALSE(steps.IsEmpty()) << sequence;
        EXPECT_TRUE(steps.front()->ContextualEnabled) << sequence;
        // The first step of a guide must require exactly the level that unlocks the feature. A
        // missing condition counts as level 0.
        EXPECT_EQ(steps.front()->ContextualConditions.Get(FTEData::PLAYERLEVEL).IntOr(0),
            Tables()->FeatureUnlock->GetUnlockLevel(feature))
            << sequence;
    }
}

// Finds names in capitals by their underscores. In "Open(MAP_ICON)" it stops at the underscore,
// runs forward to the bracket and back to the M, and adds "MAP_ICON". A name without an underscore
// is not collected. As the underscore is itself among the capitals, the end lies beyond it and the
// loop moves on.
void CollectConstantNames(const std::string& code, std::set<std::string>& names)
{
    constexpr auto Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    for (const char* at = code.c_str(); (at = std::strchr(at, '_'));) {
        const char* end = at + std::strspn(at, Capitals);
        while (at > code.c_str() && std::strchr(Capitals, at[-1]))
            --at;
        names.emplace(at, end);
        at = end;
    }
}

TEST_F(EveryName, InCodeExists)
{
    NameChecker checker;
    std::set<std::string> usedConstants;
    for (const char* folder : {"src", "sandbox"}) {
        const auto files = platform::ListFiles(InProject(folder));
        ASSERT_FALSE(files.empty());
        for (const std::filesystem::path& file : files) {
            // The shared list would mark all its own constants as used, so it is left out here and
            // checked separately below.
            if (file.filename() == "template_paths.h")
                continue;
            const std::string code = platform::ReadFile(file);
            checker.CheckLiterals(code, file.lexically_relative(InProject("")));
            CollectConstantNames(code, usedConstants);
        }
    }

    // A template of the shared list has to exist once some code opens it.
    const std::string paths = "src/client/data/constants/template_paths.h";
    // Splitting at the words before each name makes a piece start with the constant's name, which
    // ends at the first space or line break. Its literals are checked only if that name was
    // collected above.
    for (const std::string& definition : base::Split(platform::ReadFile(InProject(paths)), "inline constexpr auto ")) {
        if (usedConstants.contains(definition.substr(0, definition.find_first_of(" \n"))))
            checker.CheckLiterals(definition, paths);
    }
}

}  // namespace
