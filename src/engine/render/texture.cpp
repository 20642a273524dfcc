/*
 * Holds a picture's pixels with a version that rises when they change, and answers which parts are
 * opaque from a grid of cells noted at one version. After a change the opacity questions get no
 * useful answer until NoteOpacity has run again. Handles of destroyed textures and requests for
 * sweeps wait in shared state until the Take functions collect and empty it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture_release.h"

namespace engine {

namespace {

std::vector<uint32_t>& Released() {
    static std::vector<uint32_t> handles;
    return handles;
}

TextureSweepRequests& SweepRequests() {
    static TextureSweepRequests requests;
    return requests;
}

} // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::~Texture() {
    // GL objects may only go away with the context current, so the renderer frees them later.
    if (gpu_handle_ != 0) Released().push_back(gpu_handle_);
}

const std::vector<uint8_t>& Texture::Pixels() const {
    // A const call may fill the mutable pixels_ here; the version stays as it is, since remade
    // pixels count as the same picture and need no new upload.
    if (pixels_.empty() && remake_) pixels_ = remake_();
    return pixels_;
}

std::vector<uint8_t>& Texture::MutablePixels() {
    Pixels();
    // With no way to remake them, ReleasePixels leaves the pixels alone, so edits are not lost.
    // The version rises when the reference is handed out, before the caller writes, so take it
    // afresh for each round of edits.
    remake_ = nullptr;
    ++version_;
    return pixels_;
}

void Texture::ReleasePixels() {
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (remake_) std::vector<uint8_t>().swap(pixels_);
}

void Texture::SetSingleChannel(bool single) {
    if (single_channel_ == single) return;
    single_channel_ = single;
    // The expected byte count changes with the channel count, and the higher version also puts the
    // noted opacity out of date.
    ++version_;
}

size_t Texture::ExpectedBytes() const {
    if (width_ <= 0 || height_ <= 0) return 0;
    return static_cast<size_t>(width_) * static_cast<size_t>(height_) * (single_channel_ ? 1u : 4u);
}

void Texture::NoteOpacity() {
    opaque_cells_.clear();
    largest_opaque_.clear();
    // Set before the early return, so a texture that can't be noted has an empty grid for this
    // version and counts as opaque nowhere.
    opacity_version_ = version_;
    if (single_channel_ || ExpectedBytes() == 0 || Pixels().size() != ExpectedBytes()) return;
    // Rounded up so that a partial cell at the edge counts: a width of 20 gives (20 + 7) / 8 = 3
    // columns, the last covering 4 texels.
    const int columns = (width_ + kOpacityCell - 1) / kOpacityCell;
    const int rows = (height_ + kOpacityCell - 1) / kOpacityCell;
    opaque_cells_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), false);
    // A row of cells at a time; a cell stops being read at its first texel that lets light
    // through, so mostly clear pictures cost little more than a look at each cell.
    std::vector<uint8_t> open(static_cast<size_t>(columns));
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int cy = 0; cy < rows; ++cy) {
        std::fill(open.begin(), open.end(), uint8_t{1});
        const int y1 = std::min(height_, (cy + 1) * kOpacityCell);
        for (int y = cy * kOpacityCell; y < y1; ++y) {
            // Points at the alpha byte of the row's first texel; each further texel is 4 bytes on.
            const uint8_t* alpha = pixels_.data() + static_cast<size_t>(y) * stride + 3;
            for (int cx = 0; cx < columns; ++cx) {
                if (!open[static_cast<size_t>(cx)]) continue;
                const int x1 = std::min(width_, (cx + 1) * kOpacityCell);
                // ANDing the alphas leaves 255 only if every one is 255, as a single lower value
                // clears at least one bit.
                uint8_t all = 255;
                for (int x = cx * kOpacityCell; x < x1; ++x) all &= alpha[static_cast<size_t>(x) * 4];
                open[static_cast<size_t>(cx)] = all == 255;
            }
        }
        for (int cx = 0; cx < columns; ++cx)
            opaque_cells_[static_cast<size_t>(cy) * static_cast<size_t>(columns) + static_cast<size_t>(cx)] =
                open[static_cast<size_t>(cx)] != 0;
    }
}

bool Texture::Opaque(int x0, int y0, int x1, int y1) const {
    if (opaque_cells_.empty() || opacity_version_ != version_) return false;
    if (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x0 >= x1 || y0 >= y1) return false;
    const int columns = (width_ + kOpacityCell - 1) / kOpacityCell;
    // The end is exclusive, so the last cell comes from y1 - 1: rows 8 to 16 touch only cell 1. A
    // cell that lies partly outside the rectangle must still be opaque as a whole, so the answer
    // may be false for a rectangle that is in fact opaque.
    for (int cy = y0 / kOpacityCell; cy <= (y1 - 1) / kOpacityCell; ++cy) {
        for (int cx = x0 / kOpacityCell; cx <= (x1 - 1) / kOpacityCell; ++cx) {
            if (!opaque_cells_[static_cast<size_t>(cy) * static_cast<size_t>(columns) + static_cast<size_t>(cx)])
                return false;
        }
    }
    return true;
}

Texture::TexelBox Texture::LargestOpaque(int x0, int y0, int x1, int y1) const {
    if (opaque_cells_.empty() || opacity_version_ != version_) return {};
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1) return {};
    // Each corner gets 16 bits, so keys stay distinct while coordinates are below 65536. The
    // clamping above makes requests that differ only outside the texture share one entry.
    const uint64_t key = static_cast<uint64_t>(x0) << 48 | static_cast<uint64_t>(y0) << 32 |
                         static_cast<uint64_t>(x1) << 16 | static_cast<uint64_t>(y1);
    auto at = std::lower_bound(largest_opaque_.begin(), largest_opaque_.end(), key,
                               [](const auto& entry, uint64_t k) { return entry.first < k; });
    if (at != largest_opaque_.end() && at->first == key) return at->second;

    // The largest rectangle of opaque cells: row by row, each column's run of opaque cells up to
    // that row, and for each column the widest span of columns whose runs are at least as tall.
    const int columns = (width_ + kOpacityCell - 1) / kOpacityCell;
    const int cx0 = x0 / kOpacityCell, cx1 = (x1 - 1) / kOpacityCell + 1;
    const int cy0 = y0 / kOpacityCell, cy1 = (y1 - 1) / kOpacityCell + 1;
    const int span = cx1 - cx0;
    std::vector<int> height(static_cast<size_t>(span), 0);
    std::vector<int> stack;
    stack.reserve(static_cast<size_t>(span) + 1);
    TexelBox best;
    int64_t best_area = 0;
    // Areas are compared in texels after cutting to the rectangle, because a cell on its edge may
    // add only a texel or two.
    const auto cut = [&](int left, int right, int top, int bottom) {
        return TexelBox{std::max(left * kOpacityCell, x0), std::max(top * kOpacityCell, y0),
                        std::min(right * kOpacityCell, x1), std::min(bottom * kOpacityCell, y1)};
    };
    for (int cy = cy0; cy < cy1; ++cy) {
        for (int i = 0; i < span; ++i) {
            const bool opaque =
                opaque_cells_[static_cast<size_t>(cy) * static_cast<size_t>(columns) + static_cast<size_t>(cx0 + i)];
            height[static_cast<size_t>(i)] = opaque ? height[static_cast<size_t>(i)] + 1 : 0;
        }
        stack.clear();
        // The stack holds columns of rising height. A column is popped at the first later one that
        // is no taller, which fixes its right end; the one left below it fixes its left end.
        // Heights 2, 3, 1 give at i = 2 a box 1 wide and 3 tall, then one 2 wide and 2 tall. The
        // extra step at i = span has height 0 and empties the stack.
        for (int i = 0; i <= span; ++i) {
            const int h = i < span ? height[static_cast<size_t>(i)] : 0;
            while (!stack.empty() && height[static_cast<size_t>(stack.back())] >= h) {
                const int tall = height[static_cast<size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (tall == 0) continue;
                const TexelBox box = cut(cx0 + left, cx0 + i, cy + 1 - tall, cy + 1);
                const int64_t area = int64_t{box.x1 - box.x0} * (box.y1 - box.y0);
                if (area > best_area) {
                    best_area = area;
                    best = box;
                }
            }
            stack.push_back(i);
        }
    }
    // Rectangles that keep changing (a picture scrolled through its texture) start the list afresh.
    constexpr size_t kMostKept = 4096;
    if (largest_opaque_.size() >= kMostKept) {
        largest_opaque_.clear();
        // Clearing made the old iterator invalid. Otherwise it still marks the place that keeps
        // the list sorted for lower_bound.
        at = largest_opaque_.end();
    }
    largest_opaque_.insert(at, {key, best});
    return best;
}

std::vector<uint32_t> TakeReleasedTextureHandles() {
    std::vector<uint32_t> out;
    // The swap leaves the shared list empty, so each handle is given out once.
    out.swap(Released());
    return out;
}

void BeginTextureSweep() {
    SweepRequests().begin = true;
}

void EndTextureSweep() {
    SweepRequests().end = true;
}

TextureSweepRequests TakeTextureSweepRequests() {
    // Reading resets both flags; several requests between two calls count as one.
    return std::exchange(SweepRequests(), TextureSweepRequests{});
}

} // namespace engine
