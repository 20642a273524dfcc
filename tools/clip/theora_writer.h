#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace clip {

// Encodes pictures as an Ogg Theora stream and, when given a sound track (an Ogg Vorbis file),
// weaves that track's pages in beside the pictures in time order, so that a player reading
// the file front to back meets each second's sound with its pictures.
class TheoraWriter {
public:
    struct Options {
        int width = 0;  // a multiple of 16
        int height = 0; // a multiple of 16
        int frames_per_second = 0;
        int quality = 40;     // 0..63
        int keyframe_gap = 0; // pictures between keyframes; 0: the encoder's own
    };

    TheoraWriter();
    ~TheoraWriter();
    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;

    // False with a reason when the encoder refuses the shape.
    bool Open(const Options& options, std::string* error);
    // One picture of RGBA8 rows from the top, width × height.
    void Add(const std::vector<uint8_t>& rgba);
    // Ends the stream and writes the file with the sound track's pages woven in; false with a
    // reason when the sound does not read or the file cannot be written.
    bool Finish(const std::vector<uint8_t>& sound, const std::string& path, std::string* error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace clip
