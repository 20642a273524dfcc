#include "engine/video/video_player.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <future>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "engine/system/worker.h"

namespace engine {

namespace {

// Pages are handed to the demuxer in pieces of this size.
constexpr size_t kReadChunk = 4096;

uint8_t ClampByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Studio-range BT.601 to RGB in fixed point (16 fractional bits), one table per term, with the
// rounding half folded into the luma's.
struct ColourTables {
    std::array<int, 256> luma{}, red_v{}, green_u{}, green_v{}, blue_u{};
    ColourTables() {
        for (int i = 0; i < 256; ++i) {
            luma[static_cast<size_t>(i)] = 76309 * (i - 16) + 32768;
            red_v[static_cast<size_t>(i)] = 104597 * (i - 128);
            green_u[static_cast<size_t>(i)] = -25675 * (i - 128);
            green_v[static_cast<size_t>(i)] = -53279 * (i - 128);
            blue_u[static_cast<size_t>(i)] = 132201 * (i - 128);
        }
    }
};

const ColourTables& Colours() {
    static const ColourTables tables;
    return tables;
}

bool IsHeader(const ogg_page& page, uint8_t kind, const char* codec) {
    return page.body_len >= 7 && page.body[0] == kind && std::memcmp(page.body + 1, codec, 6) == 0;
}

// Walks the Ogg pages of a file in memory.
class PageReader {
public:
    PageReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) { ogg_sync_init(&sync_); }
    ~PageReader() { ogg_sync_clear(&sync_); }
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    bool Next(ogg_page& page) {
        for (;;) {
            int result = ogg_sync_pageout(&sync_, &page);
            if (result == 1) return true;
            if (result < 0) continue; // skipped a stretch of garbage; look for the next page
            if (read_ >= bytes_.size()) return false;
            size_t chunk = std::min(kReadChunk, bytes_.size() - read_);
            char* buffer = ogg_sync_buffer(&sync_, static_cast<long>(chunk));
            std::memcpy(buffer, bytes_.data() + read_, chunk);
            ogg_sync_wrote(&sync_, static_cast<long>(chunk));
            read_ += chunk;
        }
    }

private:
    const std::vector<uint8_t>& bytes_;
    ogg_sync_state sync_;
    size_t read_ = 0;
};

} // namespace

struct VideoPlayer::Decoder {
    explicit Decoder(std::shared_ptr<const std::vector<uint8_t>> clip) : bytes(std::move(clip)), pages(*bytes) {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Decoder() {
        if (context) th_decode_free(context);
        if (setup) th_setup_free(setup);
        if (stream_open) ogg_stream_clear(&stream);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // The next packet of the picture stream, or false at the end of the file.
    bool NextPacket(ogg_packet& packet) {
        while (!stream_open || ogg_stream_packetout(&stream, &packet) != 1) {
            ogg_page page;
            if (!pages.Next(page)) return false;
            if (!stream_open) {
                if (!ogg_page_bos(&page) || !IsHeader(page, 0x80, "theora")) continue;
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                stream_open = true;
            }
            if (ogg_page_serialno(&page) == stream.serialno) ogg_stream_pagein(&stream, &page);
        }
        return true;
    }

    bool ReadHeaders(std::string* error) {
        ogg_packet packet;
        for (;;) {
            if (!NextPacket(packet)) {
                *error = stream_open ? "the clip ends inside its headers" : "no picture stream";
                return false;
            }
            int result = th_decode_headerin(&info, &comment, &setup, &packet);
            if (result < 0) {
                *error = "unreadable picture headers";
                return false;
            }
            if (result == 0) break; // the first picture: keep it for the first decode
        }
        context = th_decode_alloc(&info, setup);
        if (!context || info.fps_numerator == 0 || info.pic_width == 0 || info.pic_height == 0) {
            *error = "unsupported picture stream";
            return false;
        }
        frame_seconds = static_cast<double>(info.fps_denominator) / static_cast<double>(info.fps_numerator);
        pending = packet;
        has_pending = true;
        return true;
    }

    // Decodes the next picture; false at the end of the clip. Damaged packets are skipped.
    bool DecodeNext() {
        ogg_packet packet;
        for (;;) {
            if (has_pending) {
                packet = pending;
                has_pending = false;
            } else if (!NextPacket(packet)) {
                return false;
            }
            int result = th_decode_packetin(context, &packet, nullptr);
            if (result != 0 && result != TH_DUPFRAME) continue;
            ++frames;
            fresh = fresh || result == 0;
            return true;
        }
    }

    void ToRgba(std::vector<uint8_t>& out) {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(context, planes);
        const int x_shift = !(info.pixel_fmt & 1);
        const int y_shift = !(info.pixel_fmt & 2);
        const int width = static_cast<int>(info.pic_width);
        const int height = static_cast<int>(info.pic_height);
        const int left = static_cast<int>(info.pic_x);
        const int top = static_cast<int>(info.pic_y);
        out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        const ColourTables& tables = Colours();
        for (int y = 0; y < height; ++y) {
            const int fy = y + top;
            const uint8_t* luma = planes[0].data + static_cast<ptrdiff_t>(fy) * planes[0].stride;
            const uint8_t* cb = planes[1].data + static_cast<ptrdiff_t>(fy >> y_shift) * planes[1].stride;
            const uint8_t* cr = planes[2].data + static_cast<ptrdiff_t>(fy >> y_shift) * planes[2].stride;
            uint8_t* row = out.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
            for (int x = 0; x < width; ++x) {
                const int fx = x + left;
                const int c = tables.luma[luma[fx]];
                const uint8_t u = cb[fx >> x_shift];
                const uint8_t v = cr[fx >> x_shift];
                row[x * 4 + 0] = ClampByte((c + tables.red_v[v]) >> 16);
                row[x * 4 + 1] = ClampByte((c + tables.green_u[u] + tables.green_v[v]) >> 16);
                row[x * 4 + 2] = ClampByte((c + tables.blue_u[u]) >> 16);
                row[x * 4 + 3] = 255;
            }
        }
        fresh = false;
    }

    std::shared_ptr<const std::vector<uint8_t>> bytes; // before the reader that walks them
    PageReader pages;
    ogg_stream_state stream{};
    bool stream_open = false;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    ogg_packet pending{};
    bool has_pending = false;
    bool fresh = false; // a picture was decoded since the last conversion
    double frame_seconds = 0;
    long long frames = 0; // pictures decoded so far
};

namespace {

// The clip's Vorbis track as an Ogg file of its own, for the sound device to decode.
std::vector<uint8_t> SoundTrackOf(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> track;
    PageReader pages(bytes);
    ogg_page page;
    bool found = false;
    int serial = 0;
    while (pages.Next(page)) {
        if (!found && ogg_page_bos(&page) && IsHeader(page, 0x01, "vorbis")) {
            found = true;
            serial = ogg_page_serialno(&page);
        }
        if (!found || ogg_page_serialno(&page) != serial) continue;
        track.insert(track.end(), page.header, page.header + page.header_len);
        track.insert(track.end(), page.body, page.body + page.body_len);
    }
    return track;
}

} // namespace

// What a job of the video's thread hands back: the decoder it went on with, and the last
// picture it decoded, converted, when a new one came.
struct VideoPlayer::Decoded {
    std::unique_ptr<Decoder> decoder;
    std::vector<uint8_t> pixels;
    bool fresh = false; // the pixels hold a new picture
    bool ended = false;
    std::string error;
};

struct VideoPlayer::Job {
    std::future<Decoded> result;
    long long frame = 0; // the frame it was posted in
    bool preparing = false;
};

namespace {

// The clips' pictures are decoded and converted on a thread of their own, one job at a time.
Worker& VideoThread() {
    static Worker worker;
    return worker;
}

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

template <class Work>
void VideoPlayer::Post(Work work, bool preparing) {
    auto promise = std::make_shared<std::promise<Decoded>>();
    auto shared = std::make_shared<Work>(std::move(work));
    job_ = std::make_unique<Job>();
    job_->result = promise->get_future();
    job_->frame = FrameTime::FrameCount();
    job_->preparing = preparing;
    VideoThread().Post([promise, shared] {
        Decoded decoded;
        try {
            decoded = (*shared)();
        } catch (const std::exception& error) {
            decoded = {};
            decoded.error = error.what();
        }
        promise->set_value(std::move(decoded));
    });
}

// The headers and the first picture, decoded ahead from the moment the clip is set.
void VideoPlayer::StartPreparing() {
    Post(
        [bytes = bytes_, pixels = std::move(spare_)]() mutable {
            Decoded decoded;
            decoded.decoder = std::make_unique<Decoder>(bytes);
            if (!decoded.decoder->ReadHeaders(&decoded.error) || !decoded.decoder->DecodeNext()) {
                if (decoded.error.empty()) decoded.error = "no picture in the clip";
                decoded.decoder.reset();
                return decoded;
            }
            decoded.decoder->ToRgba(pixels);
            decoded.pixels = std::move(pixels);
            decoded.fresh = true;
            return decoded;
        },
        true);
}

// Decodes every picture due by `until` and converts only the last one.
void VideoPlayer::DecodeUntil(double until) {
    Post(
        [decoder = std::move(decoder_), until, pixels = std::move(spare_)]() mutable {
            Decoded decoded;
            while (static_cast<double>(decoder->frames) * decoder->frame_seconds <= until) {
                if (!decoder->DecodeNext()) {
                    decoded.ended = true;
                    break;
                }
            }
            if (decoder->fresh) {
                decoder->ToRgba(pixels);
                decoded.fresh = true;
            }
            decoded.pixels = std::move(pixels);
            decoded.decoder = std::move(decoder);
            return decoded;
        },
        false);
}

// The job's result once it may be taken: when it is done or, with frames not paced, from the
// frame after the one it was posted in, waiting for it then.
std::optional<VideoPlayer::Decoded> VideoPlayer::TakeJob() {
    if (!job_) return std::nullopt;
    const bool done = job_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!done && (Worker::FramesPaced() || job_->frame >= FrameTime::FrameCount())) return std::nullopt;
    Decoded decoded = job_->result.get();
    job_.reset();
    return decoded;
}

void VideoPlayer::SetClip(std::string name, std::vector<uint8_t> bytes) {
    Pause();
    job_.reset();
    decoder_.reset();
    prepared_ = false;
    time_ = 0;
    name_ = std::move(name);
    bytes_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    sound_.reset();
    // The sound track is decoded ahead, on the sound's own thread, and the first picture on the
    // video's, so that playing decodes neither in the middle of a frame.
    sound_decoding_.reset();
    if (auto track = std::make_shared<const std::vector<uint8_t>>(SoundTrackOf(*bytes_)); !track->empty())
        sound_decoding_ = ClipDecoding::Start(name_ + " sound", std::move(track));
    if (!bytes_->empty()) StartPreparing();
}

void VideoPlayer::ClearClip() {
    SetClip({}, {});
    if (Image* image = GetNode() ? GetNode()->GetComponent<Image>() : nullptr; image && image->GetSprite() == picture_)
        image->SetSprite(nullptr);
    picture_.reset();
    texture_.reset();
    spare_ = {};
}

const std::vector<uint8_t>& VideoPlayer::Pixels() const {
    static const std::vector<uint8_t> kNone;
    return texture_ ? texture_->Pixels() : kNone;
}

// Puts a converted picture into the texture; the texture's old pixels become the buffer the
// next picture is converted into.
void VideoPlayer::LandPicture(std::vector<uint8_t>& pixels) {
    if (!texture_ || texture_->Width() != width_ || texture_->Height() != height_) {
        texture_ = std::make_shared<Texture>("video " + name_, width_, height_, std::vector<uint8_t>{});
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture_->Name();
        sprite->texture = texture_;
        sprite->size = {static_cast<float>(width_), static_cast<float>(height_)};
        picture_ = std::move(sprite);
    }
    texture_->MutablePixels().swap(pixels);
    spare_ = std::move(pixels);
    ++picture_version_;
}

void VideoPlayer::Fail(const std::string& message) {
    playing_ = false;
    prepared_ = false;
    job_.reset();
    decoder_.reset();
    std::string text = fmt::format("video {}: {}", name_, message);
    if (on_error_) {
        on_error_(text);
    } else {
        log::Error("{}", text);
    }
}

// Takes the first picture once it is decoded: a picture of the clip's own size, drawn on the
// node's image when there is one.
void VideoPlayer::TakePrepared() {
    std::optional<Decoded> decoded = TakeJob();
    if (!decoded) return;
    if (!decoded->decoder) {
        Fail(decoded->error.empty() ? "no picture in the clip" : decoded->error);
        return;
    }
    decoder_ = std::move(decoded->decoder);
    width_ = static_cast<int>(decoder_->info.pic_width);
    height_ = static_cast<int>(decoder_->info.pic_height);
    LandPicture(decoded->pixels);
    if (Image* image = GetNode() ? GetNode()->GetComponent<Image>() : nullptr) image->SetSprite(picture_);
    time_ = 0;
    prepared_ = true;

    if (!sound_ && sound_decoding_) {
        // Decoded by now as a rule; otherwise this waits for the rest.
        if (auto clip = sound_decoding_->Get()) {
            sound_ = std::make_unique<AudioSource>();
            sound_->SetClip(std::move(clip));
        }
        sound_decoding_.reset();
    }
}

void VideoPlayer::StartSound() {
    if (!sound_) return;
    sound_->SetTime(static_cast<float>(time_));
    sound_->SetVolume(muted_ ? 0.0f : 1.0f);
    sound_->Play();
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!prepared_) {
        if (bytes_->empty()) {
            Fail("no clip");
            return;
        }
        playing_ = true;
        if (!job_) StartPreparing();
        TakePrepared();
        // Not decoded yet: the clip starts in the frame its first picture lands in.
        if (!prepared_) return;
    }
    playing_ = true;
    StartSound();
}

void VideoPlayer::Pause() {
    playing_ = false;
    if (sound_) sound_->Stop();
}

void VideoPlayer::Stop() {
    Pause();
    // The first picture decoded ahead stays wanted: the clip starts from it again.
    if (!job_ || !job_->preparing) job_.reset();
    decoder_.reset();
    prepared_ = false;
    time_ = 0;
}

bool VideoPlayer::SoundPlaying() const {
    return sound_ && sound_->IsPlaying();
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track != 0) return;
    muted_ = mute;
    if (sound_) sound_->SetVolume(mute ? 0.0f : 1.0f);
}

void VideoPlayer::Advance(double seconds) {
    if (!playing_) return;
    if (!prepared_) {
        TakePrepared();
        if (prepared_) StartSound();
        return;
    }
    time_ += std::max(0.0, seconds);
    if (job_) {
        std::optional<Decoded> decoded = TakeJob();
        if (!decoded) return; // still decoding: its picture lands in a later frame
        if (!decoded->decoder) {
            Fail(decoded->error);
            return;
        }
        decoder_ = std::move(decoded->decoder);
        if (decoded->fresh) LandPicture(decoded->pixels);
        if (decoded->ended) {
            playing_ = false;
            if (sound_) sound_->Stop();
            on_end_();
            return;
        }
    }
    if (static_cast<double>(decoder_->frames) * decoder_->frame_seconds <= time_) DecodeUntil(time_);
}

void VideoPlayer::Update(float) {
    Advance(FrameTime::UnscaledDelta());
}

void VideoPlayer::OnDisable() {
    Pause();
}

} // namespace engine
