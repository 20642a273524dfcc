#pragma once

#include <cstdint>
#include <string>

namespace test {

// A PNG file of the given header whose chunks all have their checksums right, so that only an
// unpacking finds what is wrong with it: image_data is the IDAT chunk as it stands, or, when
// empty, rows of zero bytes as wide as an 8-bit RGBA picture needs, deflated.
std::string PngFile(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour, std::string image_data = {});

} // namespace test
