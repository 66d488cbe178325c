#include "app/setup.h"
#include "client/data/localization/boot_offline_loc.h"
#include "client/data/localization/localization.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/model/store/gift.h"
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/text.h"
#include "tests/support/client_test.h"
#include "tests/support/gamedata_test.h"

namespace {

class Localizing : public GamedataTest {
protected:
    ~Localizing() override { Setup::DebugLocale.clear(); }

    /// A new manager, as at the start of the game.
    Ref<LocalizationManager> StartOn(const std::string& deviceLocale)
    {
        engine::DestroyImmediate(LocalizationManager::Instance());
        Setup::DebugLocale = deviceLocale;
        const auto manager = Host->AddComponent<LocalizationManager>();
        manager->Initialize();
        return manager;
    }
};

TEST_F(Localizing, ReplacesWholeWordsOnce)
{
    const auto manager = StartOn("en");
    manager->AddEntry("ID_A", "there");
    manager->AddEntry("ID_A", "ignored");
    manager->AddEntry("ID_B", "é ID_A");
    manager->AddEntry("word", "ignored");
    const std::pair<std::string_view, std::string_view> cases[]
        = {{"", ""}, {"Hello ID_A world", "Hello there world"}, {"  ID_A  ", "there"},
            {"a  word ID_NOPE", "a  word ID_NOPE"}, {"id_a XID_A ID_A.", "id_a XID_A ID_A."}, {"ID_B", "é ID_A"}};
    for (const auto& [input, output] : cases)
        EXPECT_EQ(Localize(input), output);
    EXPECT_EQ(manager->GetUniqueCharacters(), "theré ID_Aignod");
}

TEST_F(Localizing, ChoosesTheLanguageFromTheDevicesLocale)
{
    const std::pair<std::string, std::string> cases[]
        = {{"ko_KR", "kr"}, {"ko", "kr"}, {"kok_IN", "en"}, {"zh_TW", "zh"}, {"zh_HK_#Hant", "zh"}, {"zh-Hant", "zh"},
            {"zh_CN", "en"}, {"pt-BR", "pt"}, {"de", "de"}, {"ja_JP", "en"}};
    for (const auto& [device, language] : cases) {
        StartOn(device);
        EXPECT_EQ(LocalizationManager::Locale(), language) << device;
    }
}

TEST_F(Localizing, TheShippedTextsSpeakBeforeALogin)
{
    Instantiate("OfflineTexts");
    StartOn("fr_FR");
    EXPECT_THAT(Localize("ID_ERROR_SLOW_CONNECTION"), testing::HasSubstr("connexion"));
    EXPECT_EQ(Localize("ID_CHARACTER_BURR"), "Burr");
    StartOn("de_DE");
    EXPECT_THAT(Localize("ID_ERROR_SLOW_CONNECTION"), testing::HasSubstr("connection"));
}

TEST_F(Localizing, AnUnsupportedLanguageGivesWayToEnglishAndOfflineTextsOnlyFillGaps)
{
    Spawn<BootOfflineLoc>("offline_loc_en")->locData = base::Json::ParseYaml(
        "items: [{id: ID_STAT_LUCK, description: Fortune}, {id: ID_OWN, description: Own}, {id: ID_BLANK}]", "test");
    SetConstant("supported_lang", "fr, de");
    const auto manager = StartOn("de_DE");
    const auto label = Spawn<engine::Text>();
    label->SetLabel("ID_STAT_LUCK");
    EXPECT_EQ(label->GetText(), "Fortune");

    bool loaded = false;
    manager->LoadLanguage([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(LocalizationManager::Locale(), "en");
    EXPECT_EQ(Localize("ID_STAT_LUCK ID_OWN ID_BLANK"), "Luck Own ID_BLANK");
    EXPECT_EQ(label->GetText(), "Luck");

    manager->SetLanguage("debug", [] { FAIL(); });
    EXPECT_EQ(label->GetText(), "ID_STAT_LUCK");
}

TEST_F(Localizing, ALanguageMayBringItsOwnFont)
{
    engine::ContentIndex::Add("bundles/Localization/ru_Bundle/fonts/main.asset.yaml",
        "{type: LanguageFont, Files: [/usr/share/fonts/truetype/open-sans/OpenSans-CondLight.ttf]}");
    const auto manager = LocalizationManager::Instance();
    const auto text = Spawn<engine::Text>();
    const auto localization = text->AddComponent<Localization>();
    localization->LOC_ID = "ID_STAT_LUCK";
    RunFrames();
    EXPECT_EQ(text->GetText(), "Luck");
    const float themeWidth = text->PreferredWidth();

    int loaded = 0;
    for (const char* language : {"ru", "it"}) {
        const int before = loaded;
        manager->StartRoutine(manager->LoadLocAssets(language, [&] { ++loaded; }));
        RunUntil([&] { return loaded > before; });
    }
    localization->Refresh();
    EXPECT_LT(text->PreferredWidth(), themeWidth);
}

using LocalizedLogin = ClientTest;

TEST_F(LocalizedLogin, FetchesFrenchWithEnglishWhereThereIsNoTranslation)
{
    LocalizationManager::SetLocale("fr_CA");
    SignIn();
    EXPECT_EQ(Localize("ID_BUTTON_CONTINUE ID_CHARACTER_BURR"), "Continuer Burr");

    const Gift letter{.TimeStamp = base::DateTime(2025, 8, 15, 12).UnixSeconds()};
    EXPECT_THAT(letter.FormattedTimestamp(), testing::HasSubstr(" août 2025 "));
}

}  // namespace
