#pragma once

#include <array>

#include "client/data/localization/localize.h"
#include "client/data/localization/text_table.h"
#include "engine/scene/singleton.h"

namespace engine {
class Bundle;
class Font;
class Material;
}

/// Turns text ids into the player's language. Until a login brings the language's table, it has the offline texts.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr auto DEFAULT_LOCALE = "en";
    static constexpr auto OFFLINE_DATA_FILE_PREFIX = "offline_loc_";
    /// "kr" is Korean and "zh" traditional Chinese; "debug" shows the ids themselves.
    static constexpr std::array<std::string_view, 10> language_abbr
        = {"en", "fr", "pt", "de", "ru", "es", "it", "kr", "zh", "debug"};

    /// One of `language_abbr`.
    static const std::string& Locale() { return locale; }
    /// Takes a code or a device locale such as "pt-BR". An unknown language gives English.
    static void SetLocale(std::string_view l);
    static std::string GetCountryCode();
    static std::string GetOfflineErrorDataPath(const std::string& local) { return OFFLINE_DATA_FILE_PREFIX + local; }
    static std::string GetDefaultOfflineErrorDataPath() { return GetOfflineErrorDataPath(DEFAULT_LOCALE); }

    /// Replaces each word that is a known id, and trims the result. An id that touches punctuation is not found.
    std::string Localize(std::string_view input) const;

    /// Whether the table has words for the id. Without any texts, as in "debug", which shows the ids themselves, every
    /// id counts as known.
    bool Knows(std::string_view id) const;

    /// False when the language's text is the English one, as the server sends it for what has not been translated.
    /// English texts, and ids that English lacks, count as translated.
    bool IsTranslated(std::string_view id) const;

    /// Chooses the device's language and adds its offline texts.
    void Initialize();
    /// Builds the language's table, after fetching its document and before loading its font unless it is English.
    /// A language that the game data does not support gives way to English.
    void LoadLanguage(std::function<void()> cb);
    /// The empty code and "debug" drop all texts, and do not call back.
    void SetLanguage(std::string loc, std::function<void()> cb);
    void LoadDictionary();
    Routine LoadLocAssets(std::string fontid, std::function<void()> cb);
    /// These two read the current language's offline texts, or else the English ones.
    void LoadOfflineData();
    static TextTable ReadOfflineData();

    /// Never replaces a text.
    void AddEntry(std::string_view key, std::string value);
    /// Each character of the texts once, in the order of first use.
    std::string GetUniqueCharacters() const;

    /// None unless the language's bundle has one.
    Ptr<engine::Font> LocFont() const { return _font; }
    Ptr<engine::Material> LocMaterial() const { return _fontMaterial; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void TakeFontFrom(const engine::Bundle& bundle);

    static inline std::string locale = DEFAULT_LOCALE;

    std::string defaultLocale = DEFAULT_LOCALE;
    OrderedMap<std::string, Ptr<TextTable>> _dictionaries;
    Ptr<TextTable> _lookupTable = New<TextTable>();
    Ptr<engine::Font> _font;
    Ptr<engine::Material> _fontMaterial;
};
