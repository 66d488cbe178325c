/*
 * Picks a language, builds a table of texts by id for it and answers lookups from that table.
 * OnCreated works out the device's code, Initialize makes it current and adds the offline texts,
 * and LoadLanguage later builds a new table from the game data, with the offline texts filling the
 * gaps. The language code is static and can be read without an instance, while the table and the
 * font belong to the instance. AddEntry keeps the first text of an id, so the order of loading
 * decides which text wins.
 */
#include "client/data/localization/localization_manager.h"

#include "app/setup.h"
#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "base/utf8.h"
#include "client/client_manager.h"
#include "client/data/localization/boot_offline_loc.h"
#include "client/data/localization/language_font.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/localization_data.h"
#include "core/asset_manager.h"
#include "core/debug.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "platform/device/system_info.h"

REGISTER_TYPE(LocalizationManager);

namespace {

/// "pt_br" for "pt-BR".
std::string Normalized(std::string_view localeText)
{
    return base::ToLower(base::Replace(localeText, "-", "_"));
}

// "pt-BR" becomes "pt_br" and gives "pt"; a bare "fr" gives itself.
std::string LanguageOf(std::string_view localeText)
{
    return base::Split(Normalized(localeText), '_').front();
}

/// Our code for the locales whose language alone does not give it.
std::optional<std::string> SpecialCodeOf(std::string_view localeText)
{
    // Devices report Korean as "ko", which is not in language_abbr, so SetLocale alone would turn
    // it into English.
    if (LanguageOf(localeText) == "ko")
        return "kr";
    const std::string text = Normalized(localeText);
    if (!base::Contains(text, "zh_"))
        return std::nullopt;
    // "zh-HK" and "zh-Hant-TW" give "zh", while "zh-CN" gives English. A bare "zh" has left above
    // without a special code, and SetLocale keeps it as it is.
    const bool isTraditional
        = base::Contains(text, "zh_tw") || base::Contains(text, "zh_hk") || base::Contains(text, "zh_hant");
    return isTraditional ? "zh" : LocalizationManager::DEFAULT_LOCALE;
}

bool IsSupported(std::string_view language)
{
    return Tables()->Constants->GetSupportedLanguages().Any(
        [language](const std::string& code) { return base::EqualsIgnoreCase(code, language); });
}

Ref<SceneObject> FindOfflineObject()
{
    const std::string name = LocalizationManager::GetOfflineErrorDataPath(LocalizationManager::Locale());
    QEL::Debug::Log("FIND: " + name);
    if (const auto object = SceneObject::Find(name))
        return object;
    // The English object stands in for a language that has none of its own. The caller still has
    // to expect null.
    const std::string english = LocalizationManager::GetDefaultOfflineErrorDataPath();
    QEL::Debug::Log("FIND1: " + english);
    return SceneObject::Find(english);
}

}  // namespace

void LocalizationManager::OnCreated()
{
    // The lambda captures nothing and finds the manager anew at each call, so it does not dangle
    // once this manager is gone.
    engine::Text::SetLocalizer([](const std::string& label) { return ::Localize(label); });
    defaultLocale = Setup::DebugLocale.empty() ? platform::SystemInfo::Locale() : Setup::DebugLocale;
    // Only a special code becomes current here. For other locales `locale` stays as it was until
    // Initialize passes defaultLocale to SetLocale.
    if (const auto code = SpecialCodeOf(defaultLocale))
        locale = defaultLocale = *code;
}

void LocalizationManager::OnDestroyed()
{
    // The code is static and would otherwise carry over to the next manager.
    locale = DEFAULT_LOCALE;
}

void LocalizationManager::SetLocale(std::string_view l)
{
    const std::string language = LanguageOf(l);
    locale = std::ranges::count(language_abbr, language) > 0 ? language : DEFAULT_LOCALE;
}

std::string LocalizationManager::GetCountryCode()
{
    return platform::SystemInfo::Country();
}

std::string LocalizationManager::Localize(std::string_view input) const
{
    auto words = base::Split(input, ' ');
    for (std::string& word : words) {
        // Words without the "ID_" prefix are never looked up. If ID_PLAY stands for "Play now",
        // "ID_PLAY x2" becomes "Play now x2"; the inserted words are not looked up in turn.
        if (const std::string* text = word.starts_with("ID_") ? _lookupTable->Find(word) : nullptr)
            word = *text;
    }
    return base::Trim(base::Join(words, " "));
}

bool LocalizationManager::Knows(std::string_view id) const
{
    return _lookupTable->Count() == 0 || _lookupTable->Find(std::string(id)) != nullptr;
}

bool LocalizationManager::IsTranslated(std::string_view id) const
{
    const auto tables = Tables();
    // Without the English table there is nothing to compare with, so the id passes as translated.
    if (locale == DEFAULT_LOCALE || !tables || !tables->Localization)
        return true;
    const std::string* text = _lookupTable->Find(std::string(id));
    const Ptr<LocalizationData> english = tables->Localization->FindByPK(std::string(id));
    return !text || !english || *text != english->Text;
}

void LocalizationManager::Initialize()
{
    SetLocale(defaultLocale);
    LoadOfflineData();
}

void LocalizationManager::LoadLanguage(std::function<void()> cb)
{
    // This comes first so that an unsupported language takes the English path below, which
    // downloads nothing. Before the tables are there, support cannot be checked and the code
    // stands.
    if (locale != DEFAULT_LOCALE && Tables() && !IsSupported(locale))
        locale = DEFAULT_LOCALE;
    if (locale == DEFAULT_LOCALE) {
        LoadDictionary();
        return cb();
    }
    if (const auto client = ClientManager::Instance()) {
        client->DownloadLocalization(locale, WhileAlive(this, [this, cb] {
            // The texts are in place before the font starts to load, and `cb` waits for both.
            LoadDictionary();
            StartRoutine(LoadLocAssets(locale, cb));
        }));
    }
}

void LocalizationManager::SetLanguage(std::string loc, std::function<void()> cb)
{
    locale = std::move(loc);
    if (!locale.empty() && locale != "debug")
        return LoadLanguage(std::move(cb));
    _font = nullptr;
    _fontMaterial = nullptr;
    _dictionaries.Clear();
    // Emptied rather than set to null, because the lookups dereference the table without a check.
    _lookupTable->Clear();
    engine::Text::Relocalize();
}

void LocalizationManager::LoadDictionary()
{
    // A fresh table, since AddEntry would keep the old texts if a language were loaded again.
    // `_dictionaries` and `_lookupTable` share it, so the entries added below are in both.
    _lookupTable = _dictionaries.Set(locale, New<TextTable>());
    if (const auto tables = Tables()) {
        if (const auto texts = locale == DEFAULT_LOCALE ? tables->Localization : tables->SettingsLocalization) {
            for (const auto& row : texts->Items)
                AddEntry(row->ID, row->Text);
        }
    }
    // Has to follow the rows above: offline texts then fill in only the ids that the tables lack.
    LoadOfflineData();
}

void LocalizationManager::LoadOfflineData()
{
    for (const auto& [id, text] : ReadOfflineData()) {
        // An empty text would claim its id, and Localize would then replace the id with nothing.
        if (!text.empty())
            AddEntry(id, text);
    }
    engine::Text::Relocalize();
}

TextTable LocalizationManager::ReadOfflineData()
{
    const auto object = FindOfflineObject();
    const auto offline = object ? object->GetComponent<BootOfflineLoc>() : nullptr;
    return offline ? offline->Texts() : TextTable();
}

// Both parameters are taken by value, as the coroutine still uses them after the await, when the
// caller's own may be gone.
Routine LocalizationManager::LoadLocAssets(std::string fontid, std::function<void()> cb)
{
    const std::string bundleId = "Localization/" + fontid + "_Bundle";
    co_await AssetManager::Instance()->LoadBundleAsync(bundleId);
    if (const auto bundle = AssetManager::Instance()->GetBundle(bundleId))
        TakeFontFrom(*bundle);
    // Runs even if there is no bundle, so the caller goes on without a special font.
    cb();
}

void LocalizationManager::TakeFontFrom(const engine::Bundle& bundle)
{
    for (const std::string& name : bundle.AssetNames()) {
        if (!base::ContainsIgnoreCase(name, "/fonts"))
            continue;
        // The extension tells the material (".mat") from the font (".asset"). If several assets
        // match, the last one counts.
        const std::string extension = std::filesystem::path(name).extension();
        if (base::Contains(extension, "mat")) {
            _fontMaterial = engine::Content::As<engine::Material>(bundle.Load(name, typeid(engine::Material)));
        } else if (base::Contains(extension, "asset")) {
            const auto font = engine::Content::As<LanguageFont>(bundle.Load(name, typeid(LanguageFont)));
            _font = font ? font->Font() : nullptr;
        }
    }
}

void LocalizationManager::AddEntry(std::string_view key, std::string value)
{
    _lookupTable->TryAdd(key, std::move(value));
}

std::string LocalizationManager::GetUniqueCharacters() const
{
    std::unordered_set<char32_t> seen;
    std::string characters;
    for (const auto& [id, text] : *_lookupTable) {
        for (const char32_t character : base::utf8::Decode(text)) {
            // The insertion succeeds only the first time, so "abca" adds "abc".
            if (seen.insert(character).second)
                base::utf8::Append(characters, character);
        }
    }
    return characters;
}
