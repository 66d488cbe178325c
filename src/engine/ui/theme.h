#pragma once

#include "base/ordered_map.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// A colour with the shades that art is painted in.
struct Tone {
    /// Derives the shades: lighter ones lean to candlelight, darker ones to the night.
    static Tone Of(Color base);

    Color Base;
    Color Light;
    Color Dark;
    Color Deep;
};

/// The named colours, fonts and text styles of content/ui/theme.yaml.
class Theme {
public:
    /// Read at first use. Throws, with the line, for a faulty file.
    static const Theme& Get();

    /// Takes "#RRGGBB[AA]", "gold", "gold.light" (or `.dark`, `.deep`), and any of them with a percent of alpha:
    /// "black/40".
    static std::optional<Color> FindColor(std::string_view name);
    /// Takes a colour's name or "#RRGGBB".
    static std::optional<Tone> FindTone(std::string_view name);

    /// Throws when there is none.
    const Ptr<const TextStyle>& Style(const std::string& name) const;
    const Ptr<const TextStyle>& DefaultStyle() const { return Style("body"); }
    /// Null when there is none.
    const Font* FindFont(const std::string& name) const { return _fonts.Find(name); }
    /// The smallest that words are drawn on the screen, in pixels: how tall a line stands and a capital.
    float SmallestLine() const { return _smallestLine; }
    float SmallestCapital() const { return _smallestCapital; }
    /// The colour that the `material` of a font tag stands for.
    std::optional<Color> FindMaterial(const std::string& name) const;

private:
    explicit Theme(const base::Json& json);

    OrderedMap<std::string, Font> _fonts;
    OrderedMap<std::string, Color> _materials;
    OrderedMap<std::string, Ptr<const TextStyle>> _styles;
    float _smallestLine = 0;
    float _smallestCapital = 0;
};

}  // namespace engine
