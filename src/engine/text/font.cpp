#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

const char* const Font::kDefaultPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char* const Font::kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {

// Ligatures would fuse characters into one glyph, and every character must keep its own quad
// for the typewriter and for effects that move characters one by one.
const hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

struct Face {
    std::string path;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float units_per_em = 1000;
};

} // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::string name;
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unique_ptr<GlyphAtlas> atlas;
    std::vector<uint8_t> scratch;

    ~Impl() {
        for (Face& face : faces) {
            if (face.hb) hb_font_destroy(face.hb);
            if (face.ft) FT_Done_Face(face.ft);
        }
        if (buffer) hb_buffer_destroy(buffer);
        if (library) FT_Done_FreeType(library);
    }

    bool AddFace(const std::string& path, std::string* error) {
        Face face;
        face.path = path;
        if (FT_New_Face(library, path.c_str(), 0, &face.ft) != 0) {
            if (error) *error = "cannot read font file " + path;
            return false;
        }
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) {
            FT_Done_Face(face.ft);
            if (error) *error = "cannot read font file " + path;
            return false;
        }
        hb_face_t* hb_face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        face.hb = hb_font_create(hb_face);
        hb_face_destroy(hb_face);
        face.units_per_em = face.ft->units_per_EM > 0 ? float(face.ft->units_per_EM) : 1000.0f;
        // Shape in font units; dividing by the em gives sizes independent of any pixel size.
        hb_font_set_scale(face.hb, int(face.units_per_em), int(face.units_per_em));
        FT_Set_Pixel_Sizes(face.ft, 0, kBaseSize);
        faces.push_back(face);
        return true;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::vector<std::string>& paths, std::string* error) {
    std::string reason;
    auto impl = std::make_unique<Impl>();
    if (paths.empty()) {
        reason = "no font file given";
    } else if (FT_Init_FreeType(&impl->library) != 0) {
        reason = "cannot start the font library";
    } else {
        FT_Int spread = kSpread;
        FT_Property_Set(impl->library, "sdf", "spread", &spread);
        FT_Property_Set(impl->library, "bsdf", "spread", &spread);
        if (impl->AddFace(paths[0], &reason)) {
            for (size_t i = 1; i < paths.size(); ++i) {
                std::string fallback_error;
                if (!impl->AddFace(paths[i], &fallback_error)) log::Warn("Font: {}", fallback_error);
            }
        }
    }
    if (impl->faces.empty()) {
        if (reason.empty()) reason = "cannot read font file " + paths[0];
        log::Error("Font: {}", reason);
        if (error) *error = reason;
        return nullptr;
    }
    impl->buffer = hb_buffer_create();
    const std::string& first = paths[0];
    size_t slash = first.find_last_of('/');
    impl->name = slash == std::string::npos ? first : first.substr(slash + 1);
    impl->atlas = std::make_unique<GlyphAtlas>("font:" + impl->name);
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = Load({kDefaultPath, kFallbackPath});
    return font;
}

const std::string& Font::Name() const {
    return impl_->name;
}
float Font::Ascender() const {
    const Face& f = impl_->faces[0];
    return float(f.ft->ascender) / f.units_per_em;
}
float Font::Descender() const {
    const Face& f = impl_->faces[0];
    return float(f.ft->descender) / f.units_per_em;
}
float Font::LineHeight() const {
    const Face& f = impl_->faces[0];
    return float(f.ft->height) / f.units_per_em;
}

int Font::FaceFor(uint32_t codepoint) const {
    for (size_t i = 0; i < impl_->faces.size(); ++i) {
        if (FT_Get_Char_Index(impl_->faces[i].ft, codepoint) != 0) return static_cast<int>(i);
    }
    return -1;
}

void Font::Shape(int face_index, const uint32_t* codepoints, size_t count, std::vector<ShapedGlyph>& out) {
    if (count == 0) return;
    const Face& face = impl_->faces.at(size_t(face_index));
    hb_buffer_t* buffer = impl_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, codepoints, int(count), 0, int(count));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.hb, buffer, kFeatures, sizeof(kFeatures) / sizeof(kFeatures[0]));
    unsigned glyph_count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyph_count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &glyph_count);
    const float scale = 1.0f / face.units_per_em;
    for (unsigned i = 0; i < glyph_count; ++i) {
        out.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance * scale,
                       positions[i].x_offset * scale, positions[i].y_offset * scale});
    }
}

const Font::Glyph& Font::GetGlyph(int face_index, uint32_t glyph_id) {
    const uint64_t key = (uint64_t(uint32_t(face_index)) << 32) | glyph_id;
    auto found = impl_->glyphs.find(key);
    if (found != impl_->glyphs.end()) return found->second;

    Glyph glyph;
    FT_Face ft = impl_->faces.at(size_t(face_index)).ft;
    // Glyph 0 stands for a character that no face has (a name typed in a script or with emoji that
    // the game's fonts lack): it keeps its place in the line but draws nothing, not a box.
    if (glyph_id != 0 && FT_Load_Glyph(ft, glyph_id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
        ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE && ft->glyph->outline.n_contours > 0 &&
        FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_SDF) == 0) {
        const FT_Bitmap& bitmap = ft->glyph->bitmap;
        const int width = int(bitmap.width);
        const int height = int(bitmap.rows);
        if (width > 0 && height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const uint8_t* rows = bitmap.buffer;
            int pitch = bitmap.pitch;
            if (pitch < 0) { // rows from the bottom: flip into scratch
                impl_->scratch.resize(size_t(width) * height);
                for (int y = 0; y < height; ++y) {
                    const uint8_t* src = bitmap.buffer + size_t(height - 1 - y) * size_t(-pitch);
                    std::copy(src, src + width, impl_->scratch.begin() + ptrdiff_t(y) * width);
                }
                rows = impl_->scratch.data();
                pitch = width;
            }
            GlyphAtlas::Place place = impl_->atlas->Add(width, height, rows, pitch);
            const float em = 1.0f / kBaseSize;
            const float left = ft->glyph->bitmap_left * em;
            const float top = ft->glyph->bitmap_top * em;
            glyph.plane = {left, top - height * em, left + width * em, top};
            glyph.uv = GlyphAtlas::Uv(place, width, height);
            glyph.page = place.page;
            glyph.empty = false;
        }
    }
    return impl_->glyphs.emplace(key, glyph).first->second;
}

GlyphAtlas& Font::Atlas() {
    return *impl_->atlas;
}

} // namespace engine
