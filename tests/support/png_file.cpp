/*
 * Builds a PNG in memory: the signature, then the IHDR, IDAT and IEND chunks, written through
 * PutChunk, which adds the length and checksum.
 */
#include "support/png_file.h"

#include <zlib.h>

namespace test {

namespace {

// Most significant byte first, as PNG wants: 400 becomes 00 00 01 90.
void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void PutChunk(std::string& out, const char* type, const std::string& body) {
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    // The checksum covers type and body but not the length, so the two are joined first.
    const std::string typed = type + body;
    out += typed;
    PutBigEndian(out, static_cast<uint32_t>(
                          crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

} // namespace

std::string PngFile(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour, std::string image_data) {
    if (image_data.empty()) {
        // A row starts with one filter byte: 2 by 2 pixels take 2 * (2 * 4 + 1) = 18 bytes.
        const std::string rows(size_t(height) * (size_t(width) * 4 + 1), '\0');
        uLongf size = compressBound(static_cast<uLong>(rows.size()));
        image_data.resize(size);
        // size goes in as the room available and comes back as the bytes used, which the second
        // resize cuts to.
        compress(reinterpret_cast<Bytef*>(image_data.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                 static_cast<uLong>(rows.size()));
        image_data.resize(size);
    }
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header += {static_cast<char>(depth), static_cast<char>(colour), 0, 0, 0};
    std::string out = "\x89PNG\r\n\x1a\n";
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", image_data);
    PutChunk(out, "IEND", "");
    return out;
}

} // namespace test
