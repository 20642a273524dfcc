/*
 * Encodes RGBA pictures as Theora and joins them with a ready Vorbis stream in one Ogg file. Open
 * sets up the encoder and makes the header pages, Add takes the pictures in order, and Finish ends
 * the stream and writes the file. Encoding runs one picture behind, because the encoder must be
 * told which picture is the last. Finished pages are kept in memory with their times until Finish
 * merges them with the sound's pages, so nothing reaches the disk before then.
 */
#include "theora_writer.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace clip {

namespace {

// Ogg tells the streams in a file apart by serial number, so these two must differ.
constexpr int kPictureSerial = 1;
constexpr int kSoundSerial = 2;

// One Ogg page and the clip time (s) at which its last packet ends.
struct Page {
    std::vector<uint8_t> bytes;
    double time = 0;
    bool header = false;
};

// A page handed out by libogg points into buffers that its next calls reuse, so header and body
// are copied into one block of their own.
Page Copy(const ogg_page& page, double time, bool header) {
    Page out{{}, time, header};
    out.bytes.insert(out.bytes.end(), page.header, page.header + page.header_len);
    out.bytes.insert(out.bytes.end(), page.body, page.body + page.body_len);
    return out;
}

uint8_t Byte(float value) {
    // Rounds to the nearest whole number and clamps before narrowing, so 234.6 becomes 235 and 260
    // becomes 255 instead of wrapping round to 4.
    return static_cast<uint8_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255));
}

// The sound file's pages under a serial of their own, with their times; empty when it is not
// Ogg Vorbis.
std::vector<Page> SoundPages(const std::vector<uint8_t>& bytes, std::string* error) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes into the sync buffer at once, so the loop below never has to feed it
    // more.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::vector<Page> pages;
    int serial = -1;
    double rate = 0;
    ogg_page page;
    // Zero means that no full page is left. A negative result means bytes were skipped to find the
    // next page, and the loop just goes on.
    for (int result; (result = ogg_sync_pageout(&sync, &page)) != 0;) {
        if (result < 0) continue;
        if (serial < 0) {
            // The identification header: "\x01vorbis", version, channels, then the rate.
            if (!ogg_page_bos(&page) || page.body_len < 16 || page.body[0] != 1 ||
                std::memcmp(page.body + 1, "vorbis", 6) != 0)
                break;
            serial = ogg_page_serialno(&page);
            // The rate sits after 1 type byte, 6 letters, 4 version bytes and 1 channel byte,
            // hence at 12, lowest byte first: 68, 172, 0, 0 reads as 68 + 172 * 256 = 44100. The
            // top byte is widened to unsigned so that its shift cannot overflow an int.
            rate = static_cast<double>(page.body[12] | page.body[13] << 8 | page.body[14] << 16 |
                                       static_cast<uint32_t>(page.body[15]) << 24);
        }
        // Pages of other streams in the same file are dropped.
        if (ogg_page_serialno(&page) != serial) continue;
        // Renumbered so that it cannot meet the pictures' serial, with the checksum made again.
        for (int i = 0; i < 4; ++i) page.header[14 + i] = static_cast<unsigned char>(kSoundSerial >> (8 * i));
        ogg_page_checksum_set(&page);
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        // A Vorbis granule position counts samples, so 88200 at a rate of 44100 is 2 s. Header
        // pages carry position 0, which is how they are recognised here.
        pages.push_back(Copy(page, granule > 0 ? static_cast<double>(granule) / rate : 0, granule == 0));
    }
    ogg_sync_clear(&sync);
    if (serial < 0 || rate <= 0) *error = "the sound is not an Ogg Vorbis file";
    return pages;
}

} // namespace

struct TheoraWriter::Impl {
    ~Impl() {
        // There is no encoder if Open was not called or was refused.
        if (encoder) th_encode_free(encoder);
        ogg_stream_clear(&stream);
    }

    // Moves finished pages from the Ogg stream to the list. With flush, whatever is waiting is
    // forced out even if it does not fill a page; without it, packets stay back until libogg
    // judges a page full enough.
    void TakePages(bool flush, bool header) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            const ogg_int64_t granule = ogg_page_granulepos(&page);
            // A position of -1 means that no packet ends on this page, so it keeps the time of the
            // page before. Header pages keep time 0.
            if (!header && granule >= 0) time = th_granule_time(encoder, granule);
            pages.push_back(Copy(page, time, header));
        }
    }

    void Encode(bool last) {
        const int w = options.width;
        // The planes point straight at the vectors that Convert fills, each with a stride equal to
        // its width, so a picture must be encoded before the next is converted over it.
        th_ycbcr_buffer planes = {{w, options.height, w, luma.data()},
                                  {w / 2, options.height / 2, w / 2, cb.data()},
                                  {w / 2, options.height / 2, w / 2, cr.data()}};
        th_encode_ycbcr_in(encoder, planes);
        ogg_packet packet;
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        // The last picture also flushes, or the end of the stream would stay behind in an unfilled
        // page.
        TakePages(last, false);
    }

    // Studio-range BT.601, the chroma averaged over each 2 × 2 block.
    void Convert(const std::vector<uint8_t>& rgba) {
        const int w = options.width;
        const int h = options.height;
        // The picture must hold width * height * 4 bytes, rows from the top without padding.
        auto at = [&](int x, int y) { return rgba.data() + (static_cast<size_t>(y) * w + x) * 4; };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = at(x, y);
                // Black gives 16. White gives 16 + 219.859 * 255 / 256, which rounds to 235.
                luma[static_cast<size_t>(y) * w + x] =
                    Byte(16 + (65.738f * p[0] + 129.057f * p[1] + 25.064f * p[2]) / 256);
            }
        }
        for (int y = 0; y < h / 2; ++y) {
            for (int x = 0; x < w / 2; ++x) {
                float r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const uint8_t* p = at(2 * x + dx, 2 * y + dy);
                        r += p[0] / 4.0f;
                        g += p[1] / 4.0f;
                        b += p[2] / 4.0f;
                    }
                }
                const size_t i = static_cast<size_t>(y) * (w / 2) + x;
                // The three weights add up to zero in both formulas, so any grey lands on 128.
                // Pure blue gives a cb of 128 + 112.439 * 255 / 256, rounded to 240.
                cb[i] = Byte(128 + (-37.945f * r - 74.494f * g + 112.439f * b) / 256);
                cr[i] = Byte(128 + (112.439f * r - 94.154f * g - 18.285f * b) / 256);
            }
        }
    }

    Options options;
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    std::vector<Page> pages;
    std::vector<uint8_t> luma, cb, cr;
    bool pending = false; // a converted picture waits: the last one is encoded as the end
    double time = 0;
};

TheoraWriter::TheoraWriter() : impl_(std::make_unique<Impl>()) {
    // Set up here and not in Open, because Impl's destructor clears the stream even if Open never
    // ran.
    ogg_stream_init(&impl_->stream, kPictureSerial);
}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
TheoraWriter::~TheoraWriter() = default;

bool TheoraWriter::Open(const Options& options, std::string* error) {
    // Theora codes frames in blocks of 16 by 16. Sides of that kind also halve evenly for the
    // chroma planes.
    if (options.width <= 0 || options.height <= 0 || options.width % 16 || options.height % 16 ||
        options.frames_per_second <= 0) {
        *error = "the picture's sides must be positive multiples of 16 and the rate positive";
        return false;
    }
    impl_->options = options;
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = static_cast<ogg_uint32_t>(options.width);
    info.frame_height = info.pic_height = static_cast<ogg_uint32_t>(options.height);
    info.fps_numerator = static_cast<ogg_uint32_t>(options.frames_per_second);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_ITU_REC_470BG;
    info.pixel_fmt = TH_PF_420;
    // A quality out of range is pulled in quietly: 99 becomes 63.
    info.quality = std::clamp(options.quality, 0, 63);
    impl_->encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!impl_->encoder) {
        *error = "the encoder refuses the picture's shape";
        return false;
    }
    // Zero or less leaves the encoder's own keyframe spacing in place.
    if (options.keyframe_gap > 0) {
        ogg_uint32_t gap = static_cast<ogg_uint32_t>(options.keyframe_gap);
        th_encode_ctl(impl_->encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &gap, sizeof(gap));
    }
    const size_t area = static_cast<size_t>(options.width) * static_cast<size_t>(options.height);
    impl_->luma.resize(area);
    // Each chroma plane has half the width and half the height: at 768 by 432, luma takes 331776
    // bytes and cb and cr take 82944 each.
    impl_->cb.resize(area / 4);
    impl_->cr.resize(area / 4);

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header alone on the first page; the others on pages of their own after it.
    th_encode_flushheader(impl_->encoder, &comment, &packet);
    ogg_stream_packetin(&impl_->stream, &packet);
    // Flushed at once, because Ogg wants a stream's first header on a page by itself.
    impl_->TakePages(true, true);
    while (th_encode_flushheader(impl_->encoder, &comment, &packet) > 0) ogg_stream_packetin(&impl_->stream, &packet);
    impl_->TakePages(true, true);
    th_comment_clear(&comment);
    return true;
}

void TheoraWriter::Add(const std::vector<uint8_t>& rgba) {
    // The waiting picture is now known not to be the last. With pictures A, B and C, adding B
    // encodes A, adding C encodes B, and Finish encodes C with the end mark.
    if (impl_->pending) impl_->Encode(false);
    impl_->Convert(rgba);
    impl_->pending = true;
}

bool TheoraWriter::Finish(const std::vector<uint8_t>& sound, const std::string& path, std::string* error) {
    if (!impl_->pending) {
        *error = "the clip has no pictures";
        return false;
    }
    impl_->Encode(true);
    // A second Finish without a new picture is therefore refused as having none.
    impl_->pending = false;
    // SoundPages reports failure only through the text, so an old message must not be left in it.
    error->clear();
    std::vector<Page> sound_pages;
    if (!sound.empty()) {
        sound_pages = SoundPages(sound, error);
        if (!error->empty()) return false;
    }
    const std::vector<Page>& pictures = impl_->pages;
    // Every stream's first page comes first, then the rest of the headers, then both streams'
    // pages by the time they reach.
    std::vector<const Page*> order;
    order.push_back(&pictures[0]);
    if (!sound_pages.empty()) order.push_back(&sound_pages[0]);
    size_t p = 1;
    size_t s = sound_pages.empty() ? 0 : 1;
    while (p < pictures.size() && pictures[p].header) order.push_back(&pictures[p++]);
    while (s < sound_pages.size() && sound_pages[s].header) order.push_back(&sound_pages[s++]);
    while (p < pictures.size() || s < sound_pages.size()) {
        // On equal times the picture page goes first. When one list runs out, the rest of the
        // other follows, so sound longer than the pictures is written to its end.
        const bool picture =
            s == sound_pages.size() || (p < pictures.size() && pictures[p].time <= sound_pages[s].time);
        order.push_back(picture ? &pictures[p++] : &sound_pages[s++]);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Page* page : order)
        out.write(reinterpret_cast<const char*>(page->bytes.data()), static_cast<std::streamsize>(page->bytes.size()));
    // Closed before the check, because buffered bytes may fail to reach the disk only at that
    // point.
    out.close();
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace clip
