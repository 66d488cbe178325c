/*
 * Opens font files and turns characters into glyphs and glyph pictures. A typeface loads its file
 * twice, with FreeType for character lookup and pictures and with HarfBuzz for shaping; both take
 * the first face in the file, so the index that Shape writes is the one that Render expects. Font
 * picks a typeface for each character from its list of files, and fonts that name the same path
 * share one typeface.
 */
#include "engine/ui/text/font.h"

#include "base/error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Numerals stand on the line, as prices and counters need. Without ligatures every character has a glyph of
// its own, which the caret and the typewriter effect rely on.
constexpr hb_feature_t Features[] = {
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

template<auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template<typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace

struct Typeface::Handles {
    // Members are destroyed in reverse order, so the face is released before the library that it
    // belongs to.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

const Typeface& Typeface::Open(const std::string& path)
{
    static std::map<std::string, std::unique_ptr<Typeface>> faces;
    // When the constructor throws, a null entry stays behind, so the next call for that path tries
    // again.
    std::unique_ptr<Typeface>& face = faces[path];
    if (!face)
        face.reset(new Typeface(path));
    return *face;
}

Typeface::Typeface(const std::string& path)
    : _handles(std::make_unique<Handles>())
{
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the file is opened, so that the throw below releases the library too.
    _handles->library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &outlines) != 0)
        throw base::Error("Cannot read the font file " + path);
    _handles->outlines.reset(outlines);
    // The table holds a capital height from version 2 on; without one the default stays. A height
    // of 660 in a face of 1000 units per em gives 0.66.
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(outlines, FT_SFNT_OS2));
    if (metrics && metrics->version >= 2 && metrics->sCapHeight > 0 && outlines->units_per_EM > 0)
        _capitalHeight = static_cast<float>(metrics->sCapHeight) / static_cast<float>(outlines->units_per_EM);

    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // HarfBuzz counts references, so the font keeps the face and its file alive after the local
    // handles go. Its scale starts out as the face's units per em, hence the division in Shape.
    _handles->shaper.reset(hb_font_create(face.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const
{
    return FT_Get_Char_Index(_handles->outlines.get(), character) != 0;
}

void Typeface::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const
{
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in, so letters outside the range still count as context and clusters
    // come back as indices into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script. With the language set above, the user's
    // locale does not affect shaping.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper.get(), buffer.get(), Features, std::size(Features));

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = _handles->outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index, no longer a character.
        glyphs.push_back({this, shaped[i].codepoint, shaped[i].cluster, static_cast<float>(places[i].x_advance) / em,
            Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
}

GlyphPicture Typeface::Render(uint32_t glyph, int pixelsPerEm) const
{
    FT_Face face = _handles->outlines.get();
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType may pad its rows, so each is found through the pitch and copied without the
    // padding.
    Coverage coverage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, coverage.width, &coverage.At(0, y));
    return {std::move(coverage), Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
}

Font::Font(std::vector<std::string> paths)
    : _paths(std::move(paths))
{
}

const Typeface& Font::FaceFor(char32_t character) const
{
    // The opened faces match the first paths one for one, so the loop opens at most the next file
    // at each step. With three files and a character found in the second, the third stays closed.
    // An empty list of paths makes the fallback throw.
    for (size_t i = 0; i < _paths.size(); ++i) {
        if (i == _opened.size())
            _opened.push_back(&Typeface::Open(_paths[i]));
        if (_opened[i]->Has(character))
            return *_opened[i];
    }
    return *_opened.at(0);
}

}  // namespace engine
