#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/system/worker.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

const char* const Font::kDefaultPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char* const Font::kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char32_t* const Font::kCommonCharacters =
    U" 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,:;!?'\"-+=*/%()[]<>#&$@_~|"
    U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    U"«»—–…“”„‘’•№×∞";

namespace {

// Ligatures would fuse characters into one glyph, and every character must keep its own quad
// for the typewriter and for effects that move characters one by one.
const hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// Glyphs wanted together beyond the first are rendered side by side on up to this many more
// threads.
constexpr unsigned kMaxHelpers = 3;

struct Face {
    std::string path;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float units_per_em = 1000;
};

FT_Library NewLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Int spread = Font::kSpread;
    FT_Property_Set(library, "sdf", "spread", &spread);
    FT_Property_Set(library, "bsdf", "spread", &spread);
    return library;
}

FT_Face NewFace(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    FT_Set_Pixel_Sizes(face, 0, Font::kBaseSize);
    return face;
}

// A distance-field glyph as rendered, rows from the top.
struct RenderedGlyph {
    bool drawn = false;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> rows;
};

// Glyph 0 stands for a character that no face has (a name typed in a script or with emoji that
// the game's fonts lack): it keeps its place in the line but draws nothing, not a box.
RenderedGlyph Render(FT_Face ft, uint32_t glyph_id) {
    RenderedGlyph out;
    if (glyph_id == 0 || FT_Load_Glyph(ft, glyph_id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE || ft->glyph->outline.n_contours <= 0 ||
        FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_SDF) != 0)
        return out;
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    const int width = int(bitmap.width);
    const int height = int(bitmap.rows);
    if (width <= 0 || height <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.rows.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // A negative pitch lists the rows from the bottom.
        const int from = bitmap.pitch < 0 ? height - 1 - y : y;
        const uint8_t* row = bitmap.buffer + ptrdiff_t(from) * std::abs(bitmap.pitch);
        std::copy(row, row + width, out.rows.begin() + ptrdiff_t(y) * width);
    }
    out.drawn = true;
    out.width = width;
    out.height = height;
    out.left = ft->glyph->bitmap_left;
    out.top = ft->glyph->bitmap_top;
    return out;
}

uint64_t GlyphKey(int face_index, uint32_t glyph_id) {
    return (uint64_t(uint32_t(face_index)) << 32) | glyph_id;
}

// A thread's own copies of the faces: a face and its library serve one thread at a time.
struct Helper {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;

    Helper() = default;
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() {
        for (FT_Face face : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

} // namespace

// Glyphs rendered ahead on a thread of its own with its own copies of the faces, so that a text
// shown for the first time finds its glyphs ready instead of rendering them in its frame. The
// game's thread takes what is done whenever it misses a glyph; one not done yet it renders itself,
// or, with frames not paced, waits for (AwaitWarmedUp).
struct GlyphWarmUp {
    std::vector<std::pair<uint64_t, Font::GlyphRef>> wanted;
    std::unordered_map<uint64_t, size_t> order; // each wanted glyph's place in the list
    std::vector<RenderedGlyph> rendered;
    std::vector<std::atomic<bool>> ready;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    int running = 0; // helpers started and not yet ended, under the mutex
    std::mutex mutex;
    std::condition_variable done; // a glyph is ready, or a helper ended
    size_t taken = 0;
    std::vector<std::unique_ptr<Helper>> helpers;
    std::vector<std::thread> threads;

    GlyphWarmUp() = default;
    GlyphWarmUp(const GlyphWarmUp&) = delete;
    GlyphWarmUp& operator=(const GlyphWarmUp&) = delete;
    ~GlyphWarmUp() {
        stop = true;
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
    void Run(const Helper& helper) noexcept {
        try {
            for (size_t i = next++; i < wanted.size() && !stop; i = next++) {
                rendered[i] = Render(helper.faces[size_t(wanted[i].second.face)], wanted[i].second.glyph);
                ready[i].store(true, std::memory_order_release);
                { std::lock_guard lock(mutex); }
                done.notify_all();
            }
        } catch (const std::exception&) {
            // What is left is rendered when it is wanted.
        }
        {
            std::lock_guard lock(mutex);
            --running;
        }
        done.notify_all();
    }
};

struct Font::Impl {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::string name;
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unique_ptr<GlyphAtlas> atlas;
    std::vector<std::unique_ptr<Helper>> helpers;
    bool helpers_made = false;
    // Ended first, before the faces it copied.
    std::unique_ptr<GlyphWarmUp> warm_up;

    ~Impl() {
        warm_up.reset();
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
        face.ft = NewFace(library, path);
        if (!face.ft) {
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
        faces.push_back(face);
        return true;
    }

    // Helpers made once, on the first call that wants them (not tried again if that fails); fewer when the system has
    // fewer cores or a copy of the faces cannot be made.
    void MakeHelpers() {
        if (helpers_made) return;
        helpers_made = true;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = std::min(kMaxHelpers, cores - 1);
        while (helpers.size() < count) {
            auto helper = std::make_unique<Helper>();
            helper->library = NewLibrary();
            if (!helper->library) return;
            for (const Face& face : faces) {
                FT_Face copy = NewFace(helper->library, face.path);
                if (!copy) return;
                helper->faces.push_back(copy);
            }
            helpers.push_back(std::move(helper));
        }
    }

    // Places what the warm-up has rendered so far, in its order; glyphs the atlas got meanwhile
    // are skipped.
    void TakeWarmedUp() {
        if (!warm_up) return;
        auto& warm = *warm_up;
        for (; warm.taken < warm.wanted.size() && warm.ready[warm.taken].load(std::memory_order_acquire);
             ++warm.taken) {
            const uint64_t key = warm.wanted[warm.taken].first;
            if (!glyphs.count(key)) Place(key, warm.rendered[warm.taken]);
            warm.rendered[warm.taken] = {};
        }
        if (warm.taken == warm.wanted.size()) warm_up.reset();
    }

    // With frames not paced (the tests, the drive tool), work left behind a frame is waited for
    // rather than done again: a glyph still ahead in the warm-up is waited for, with those before
    // it, and placed in the warm-up's order, so that a run fills the atlas the same way each time.
    // A game on a screen renders such a glyph at once.
    void AwaitWarmedUp(const std::vector<Font::GlyphRef>& refs) {
        if (!warm_up || Worker::FramesPaced()) return;
        auto& warm = *warm_up;
        size_t last = 0;
        bool any = false;
        for (const Font::GlyphRef& ref : refs) {
            const uint64_t key = GlyphKey(ref.face, ref.glyph);
            auto found = warm.order.find(key);
            if (found == warm.order.end() || glyphs.count(key)) continue;
            last = std::max(last, found->second);
            any = true;
        }
        if (!any) return;
        for (size_t i = warm.taken; i <= last; ++i) {
            std::unique_lock lock(warm.mutex);
            warm.done.wait(lock, [&] { return warm.ready[i].load(std::memory_order_acquire) || warm.running <= 0; });
            // Helpers that stopped (no memory) leave the rest to be rendered here.
            if (!warm.ready[i].load(std::memory_order_acquire)) break;
        }
        TakeWarmedUp();
    }

    const Glyph& Place(uint64_t key, const RenderedGlyph& rendered) {
        Glyph glyph;
        if (rendered.drawn) {
            GlyphAtlas::Place place = atlas->Add(rendered.width, rendered.height, rendered.rows.data(), rendered.width);
            const float em = 1.0f / kBaseSize;
            const float left = rendered.left * em;
            const float top = rendered.top * em;
            glyph.plane = {left, top - rendered.height * em, left + rendered.width * em, top};
            glyph.uv = GlyphAtlas::Uv(place, rendered.width, rendered.height);
            glyph.page = place.page;
            glyph.empty = false;
        }
        return glyphs.emplace(key, glyph).first->second;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::vector<std::string>& paths, std::string* error) {
    std::string reason;
    auto impl = std::make_unique<Impl>();
    if (paths.empty()) {
        reason = "no font file given";
    } else if (!(impl->library = NewLibrary())) {
        reason = "cannot start the font library";
    } else {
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
    static std::shared_ptr<Font> font = [] {
        auto loaded = Load({kDefaultPath, kFallbackPath});
        if (loaded) loaded->WarmUp(kCommonCharacters);
        return loaded;
    }();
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
    const uint64_t key = GlyphKey(face_index, glyph_id);
    auto found = impl_->glyphs.find(key);
    if (found != impl_->glyphs.end()) return found->second;
    if (impl_->warm_up) {
        impl_->TakeWarmedUp();
        impl_->AwaitWarmedUp({{face_index, glyph_id}});
        found = impl_->glyphs.find(key);
        if (found != impl_->glyphs.end()) return found->second;
    }
    return impl_->Place(key, Render(impl_->faces.at(size_t(face_index)).ft, glyph_id));
}

void Font::WarmUp(std::u32string_view characters) {
    if (impl_->warm_up) return;
    auto warm = std::make_unique<GlyphWarmUp>();
    for (char32_t character : characters) {
        const int face = FaceFor(uint32_t(character));
        if (face < 0) continue;
        const uint32_t glyph = FT_Get_Char_Index(impl_->faces[size_t(face)].ft, character);
        const uint64_t key = GlyphKey(face, glyph);
        if (impl_->glyphs.count(key)) continue;
        if (warm->order.count(key)) continue;
        warm->order.emplace(key, warm->wanted.size());
        warm->wanted.push_back({key, {face, glyph}});
    }
    if (warm->wanted.empty()) return;
    warm->rendered.resize(warm->wanted.size());
    warm->ready = std::vector<std::atomic<bool>>(warm->wanted.size());
    // As many threads as the glyphs of a text wanted together get, each with its own faces.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = std::max(1u, std::min(kMaxHelpers, cores - 1));
    while (warm->helpers.size() < count) {
        auto helper = std::make_unique<Helper>();
        if (!(helper->library = NewLibrary())) break;
        for (const Face& face : impl_->faces) {
            FT_Face copy = NewFace(helper->library, face.path);
            if (!copy) break;
            helper->faces.push_back(copy);
        }
        if (helper->faces.size() != impl_->faces.size()) break;
        warm->helpers.push_back(std::move(helper));
    }
    for (const auto& helper : warm->helpers) {
        try {
            warm->threads.emplace_back(&GlyphWarmUp::Run, warm.get(), std::cref(*helper));
            std::lock_guard lock(warm->mutex);
            ++warm->running;
        } catch (const std::system_error&) {
            break;
        }
    }
    // Without a thread the glyphs are rendered as they are wanted.
    if (warm->threads.empty()) return;
    impl_->warm_up = std::move(warm);
}

void Font::FinishWarmUp() {
    if (!impl_->warm_up) return;
    for (std::thread& thread : impl_->warm_up->threads)
        if (thread.joinable()) thread.join();
    impl_->TakeWarmedUp();
    // A glyph the warm-up could not render is rendered when it is wanted.
    impl_->warm_up.reset();
}

void Font::Prepare(const std::vector<GlyphRef>& wanted) {
    impl_->TakeWarmedUp();
    impl_->AwaitWarmedUp(wanted);
    // Most layouts find every glyph in already: they cost one look-up each.
    size_t new_glyphs = 0;
    for (const GlyphRef& ref : wanted) {
        if (!impl_->glyphs.count(GlyphKey(ref.face, ref.glyph)) && ++new_glyphs == 2) break;
    }
    if (new_glyphs < 2) return;
    // The new glyphs in the order they were first wanted: they go into the atlas in that order,
    // so it is laid out as it would be had each been asked for on its own.
    std::vector<GlyphRef> missing;
    std::unordered_set<uint64_t> seen;
    for (const GlyphRef& ref : wanted) {
        const uint64_t key = GlyphKey(ref.face, ref.glyph);
        if (impl_->glyphs.count(key) || !seen.insert(key).second) continue;
        if (ref.face < 0 || size_t(ref.face) >= impl_->faces.size()) continue;
        missing.push_back(ref);
    }
    if (missing.size() < 2) return;
    impl_->MakeHelpers();
    std::vector<RenderedGlyph> rendered(missing.size());
    std::vector<uint8_t> done(missing.size(), 0);
    std::atomic<size_t> next{0};
    // A thread that fails (no memory for a glyph) stops there; what it left is rendered below.
    auto work = [&](const std::vector<FT_Face>& faces) noexcept {
        try {
            for (size_t i = next++; i < missing.size(); i = next++) {
                rendered[i] = Render(faces[size_t(missing[i].face)], missing[i].glyph);
                done[i] = 1;
            }
        } catch (const std::exception&) {
        }
    };
    // Each helper thread renders with its own faces and writes only the slots it took; the
    // atlas is filled here once all have ended. Threads the system will not start are left out.
    std::vector<std::thread> threads;
    const size_t helpers = std::min(impl_->helpers.size(), missing.size() - 1);
    for (size_t h = 0; h < helpers; ++h) {
        try {
            threads.emplace_back(work, std::cref(impl_->helpers[h]->faces));
        } catch (const std::system_error&) {
            break;
        }
    }
    std::vector<FT_Face> own;
    for (const Face& face : impl_->faces) own.push_back(face.ft);
    work(own);
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < missing.size(); ++i) {
        if (!done[i]) rendered[i] = Render(own[size_t(missing[i].face)], missing[i].glyph);
        impl_->Place(GlyphKey(missing[i].face, missing[i].glyph), rendered[i]);
    }
}

GlyphAtlas& Font::Atlas() {
    return *impl_->atlas;
}

} // namespace engine
