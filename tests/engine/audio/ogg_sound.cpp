/*
 * Encodes a sine tone as Ogg Vorbis in memory with libvorbis and libogg. MakeSound runs the
 * encoder and feeds its packets to one stream, AppendPages drains that stream into byte vectors,
 * and MakeOgg joins the two parts in order. The first page is kept apart because it carries the
 * identification header alone.
 */
#include "engine/audio/ogg_sound.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

namespace test {

void AppendPages(ogg_stream_state& stream, std::vector<uint8_t>& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        // The page points into the stream's own buffers, so its bytes are copied before the next
        // call on the stream.
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

void MakeSound(float seconds, std::vector<uint8_t>& first_page, std::vector<uint8_t>& rest) {
    constexpr int kSoundRate = 44100;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kSoundRate, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 5678);

    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    AppendPages(stream, first_page, true);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // Flushing again makes the audio start on a fresh page, as Ogg Vorbis requires.
    AppendPages(stream, rest, true);

    // The count is cut to a whole number: 0.05 seconds gives 2205 samples.
    const int samples = static_cast<int>(seconds * kSoundRate);
    float** buffer = vorbis_analysis_buffer(&dsp, samples);
    for (int i = 0; i < samples; ++i) buffer[0][i] = 0.1f * std::sin(static_cast<float>(i) * 0.05f);
    vorbis_analysis_wrote(&dsp, samples);
    // Writing zero samples marks the end of input, so the encoder gives up its last blocks and
    // flags the final packet.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) ogg_stream_packetin(&stream, &packet);
    }
    AppendPages(stream, rest, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

std::vector<uint8_t> MakeOgg(float seconds) {
    std::vector<uint8_t> first_page, rest;
    MakeSound(seconds, first_page, rest);
    first_page.insert(first_page.end(), rest.begin(), rest.end());
    return first_page;
}

} // namespace test
