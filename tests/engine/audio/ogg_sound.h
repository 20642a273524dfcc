#pragma once

#include <ogg/ogg.h>

#include <cstdint>
#include <vector>

namespace test {

// Appends the stream's pages to out: every page when flushing, else only the full ones.
void AppendPages(ogg_stream_state& stream, std::vector<uint8_t>& out, bool flush);

// A quiet mono tone as an Ogg Vorbis stream: its first page, then the rest.
void MakeSound(float seconds, std::vector<uint8_t>& first_page, std::vector<uint8_t>& rest);

// The same as one file.
std::vector<uint8_t> MakeOgg(float seconds);

} // namespace test
