/*
 * Reads the theme's file once and serves its colours, fonts, materials and text styles by name.
 * The tones live in a table of their own beside the Theme object, so a colour can be looked up by
 * name while that object is still being built. FindColor splits a name into tone, shade and alpha
 * and leaves the tone to FindTone. Colours, materials and fonts that do not exist give null, a
 * missing style throws.
 */
#include "engine/ui/theme.h"

#include "base/json_binding.h"
#include "base/type.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace engine {
namespace {

using base::Json;

constexpr Color Candlelight = Color::FromBytes(255, 248, 220);
constexpr Color Night = Color::FromBytes(18, 10, 26);

// Parsed at the first call and kept until the program ends, so the references into it that the
// callers walk stay valid.
const Json& ThemeFile()
{
    constexpr std::string_view Path = "ui/theme.yaml";
    static const Json file = Json::ParseYaml(platform::ReadFile(platform::Folders::Content() / Path), Path);
    return file;
}

Color ReadHex(const Json& json)
{
    const std::optional<Color> color = Color::FromHex(json.AsString());
    if (!color)
        json.Fail("Expected \"#RRGGBB\" or the name of an earlier colour");
    return *color;
}

OrderedMap<std::string, Tone> ReadTones()
{
    OrderedMap<std::string, Tone> tones;
    for (const auto& [name, json] : ThemeFile().At("colors").Members()) {
        if (json.IsArray()) {
            // The file lists the shades from light to deep, while Tone begins with its base; hence
            // index 1 comes before index 0.
            tones.Set(name, {ReadHex(json[1]), ReadHex(json[size_t{0}]), ReadHex(json[2]), ReadHex(json[3])});
            continue;
        }
        // The map is still being filled, so only names further up are found. Any other string must
        // be a hex colour or the reading fails.
        const Tone* earlier = tones.Find(json.AsString());
        tones.Set(name, earlier ? Tone(*earlier) : Tone::Of(ReadHex(json)));
    }
    return tones;
}

// The shade keeps its dot: "gold.light" arrives as ".light", plain "gold" as an empty string,
// which means the base.
std::optional<Color> ShadeOf(const Tone& tone, std::string_view shade)
{
    const std::pair<std::string_view, Color> shades[]
        = {{"", tone.Base}, {".light", tone.Light}, {".dark", tone.Dark}, {".deep", tone.Deep}};
    for (const auto& [name, color] : shades) {
        if (name == shade)
            return color;
    }
    return std::nullopt;
}

// The constant exists for its initialiser, which registers FindColor as the lookup for colour
// names.
const bool ColorsHaveNames = (Color::SetNameLookup(Theme::FindColor), true);

}  // namespace

Tone Tone::Of(Color base)
{
    return {base, Lerp(base, Candlelight, 0.42f), Lerp(base, Night, 0.36f), Lerp(base, Night, 0.74f)};
}

const Theme& Theme::Get()
{
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static const Theme theme(ThemeFile());
    return theme;
}

Theme::Theme(const Json& json)
    : _materials(base::FromJson<OrderedMap<std::string, Color>>(json.At("materials")))
{
    if (json.Has("smallest")) {
        _smallestLine = json.At("smallest").At("line").AsFloat();
        _smallestCapital = json.At("smallest").At("capital").AsFloat();
    }
    // Fonts must be read before the styles, as each style's font is checked against them.
    for (const auto& [name, files] : json.At("fonts").Members())
        _fonts.Set(name, Font(base::FromJson<std::vector<std::string>>(files)));

    for (const auto& [name, members] : json.At("styles").Members()) {
        // A style starts as a copy of the one it is `like`. Style() throws for a name not read
        // yet, so the model must stand above its heirs.
        const Ptr<TextStyle> style
            = members.Has("like") ? New<TextStyle>(*Style(members["like"].AsString())) : New<TextStyle>();
        base::ReadJson(members, *style);
        if (!FindFont(style->Font))
            members.Fail("There is no font '" + style->Font + "'");
        // Set last, because a copied style still bears the name of its model.
        style->Name = name;
        _styles.Set(name, style);
    }
}

std::optional<Color> Theme::FindColor(std::string_view name)
{
    if (const size_t slash = name.find('/'); slash != name.npos) {
        const std::optional<Color> color = FindColor(name.substr(0, slash));
        // For "gold.light/40" the call above resolves "gold.light", and 40 becomes an alpha of
        // 0.4. The -1 marks a missing or unreadable number, which makes the whole name unknown.
        const int percent = Json(name.substr(slash + 1)).IntOr(-1);
        return color && percent >= 0 ? std::optional(color->WithAlpha(static_cast<float>(percent) / 100))
                                     : std::nullopt;
    }
    // Without a dot, find gives npos, and substr would throw for it; the size gives an empty shade
    // instead.
    const size_t dot = std::min(name.find('.'), name.size());
    const std::optional<Tone> tone = FindTone(name.substr(0, dot));
    return tone ? ShadeOf(*tone, name.substr(dot)) : std::nullopt;
}

std::optional<Tone> Theme::FindTone(std::string_view name)
{
    if (name.starts_with('#')) {
        const std::optional<Color> color = Color::FromHex(name);
        return color ? std::optional(Tone::Of(*color)) : std::nullopt;
    }
    static const OrderedMap<std::string, Tone> tones = ReadTones();
    const Tone* tone = tones.Find(std::string(name));
    return tone ? std::optional(*tone) : std::nullopt;
}

const Ptr<const TextStyle>& Theme::Style(const std::string& name) const
{
    const Ptr<const TextStyle>* style = _styles.Find(name);
    if (!style)
        throw base::Error("There is no text style '" + name + "'");
    return *style;
}

std::optional<Color> Theme::FindMaterial(const std::string& name) const
{
    const Color* color = _materials.Find(name);
    return color ? std::optional(*color) : std::nullopt;
}

}  // namespace engine
