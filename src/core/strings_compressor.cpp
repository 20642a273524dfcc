/*
 * Packs text into one gzip member and unpacks it again, with zlib working on whole buffers in
 * memory. Compression sizes its output beforehand and runs in one call, while decompression grows
 * the text chunk by chunk because the unpacked size is not known. Both end the zlib stream before
 * throwing over a bad result code, so its memory is freed on failure as well.
 */
#include "core/strings_compressor.h"

#include <zlib.h>

namespace peaks {

namespace {
// 15 window bits plus 16 asks zlib for a gzip wrapper instead of its own.
constexpr int kGzipWindow = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunk = size_t{64} * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

std::vector<uint8_t> StringsCompressor::CompressString(std::string_view value) {
    if (value.empty()) return {};
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("cannot start compression");
    }
    // deflateBound gives the largest size the output can reach, so one deflate call with Z_FINISH
    // is enough; the spare bytes are cut off by the resize to total_out.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(value.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(value.data()));
    stream.avail_in = static_cast<uInt>(value.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int code = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (code != Z_STREAM_END) throw std::runtime_error("compression did not finish");
    return out;
}

std::string StringsCompressor::DecompressString(std::span<const uint8_t> value) {
    if (value.empty()) return {};
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw DecompressError("cannot start decompression");
    stream.next_in = const_cast<Bytef*>(value.data());
    stream.avail_in = static_cast<uInt>(value.size());
    std::string text;
    int code = Z_OK;
    while (code == Z_OK) {
        size_t had = text.size();
        text.resize(had + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + had);
        stream.avail_out = static_cast<uInt>(kChunk);
        code = inflate(&stream, Z_NO_FLUSH);
        // Drops the unused end of the chunk. A text of 150000 bytes takes three rounds: 65536,
        // 131072, then 131072 + 65536 - 46608 = 150000.
        text.resize(had + kChunk - stream.avail_out);
        // No progress with input left means the data stopped in the middle.
        if (code == Z_BUF_ERROR && stream.avail_in == 0) break;
        if (code == Z_BUF_ERROR) code = Z_OK;
    }
    // The message is copied before inflateEnd releases the stream's state.
    std::string reason = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    if (code != Z_STREAM_END) {
        throw DecompressError(code == Z_BUF_ERROR ? "gzip data is cut off" : "not gzip data: " + reason);
    }
    if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) text.erase(0, kByteOrderMark.size());
    return text;
}

} // namespace peaks
