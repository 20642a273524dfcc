/*
 * Divides the field into a grid and keeps, for each block, the views and clouds that meet it. Init
 * appends every block to several parallel lists, so one index means the same block in all of them.
 * Each view also records the indices it was filed under, and RemoveView uses that record instead
 * of scanning the grid.
 */
#include "worldmap/views/loc_render_blocks.h"

#include <algorithm>

#include "worldmap/views/loc_view.h"

namespace peaks {

void LocRenderBlocks::AddBlock(const LocRect& rect) {
    RenderBlocks.push_back(rect);
    ViewsByBlocks.emplace_back();
    BlocksShow.push_back(false);
    CloudBlocksShow.push_back(false);
    CloudsByBlocks.emplace_back();
}

void LocRenderBlocks::Init(const LocRect& field_rect) {
    // Positions are reached by repeated single-precision steps, as the grid has always been laid.
    float left = field_rect.Min.x;
    columns_ = 0;
    rows_ = 0;
    // For a field from 0 to 250 the columns start at 0, 100, 200 and 300, since the loop goes on
    // while left is below 350.
    do {
        float bottom = field_rect.Min.y;
        int rows = 0;
        LocRect block;
        // Heights from 0 to 250 take three rows, and exactly 200 takes two. Even a flat field gets
        // one.
        do {
            block = LocRect(left, bottom + BlockSize.y, BlockSize.x, BlockSize.y);
            AddBlock(block);
            bottom += BlockSize.y;
            ++rows;
        } while (block.Max.y < field_rect.Max.y);
        rows_ = std::max(rows_, rows);
        ++columns_;
        left += BlockSize.x;
    } while (left < field_rect.Max.x + BlockSize.x);
}

void LocRenderBlocks::AddViews(const std::vector<LocView*>& views) {
    for (LocView* view : views) {
        if (view) AddView(view);
    }
}

void LocRenderBlocks::AddView(LocView* view) {
    const LocRect& area = view->Area();
    for (size_t i = 0; i < RenderBlocks.size(); ++i) {
        if (!RenderBlocks[i].Intersects(area)) continue;
        // Guards the view's own list as well, which would otherwise receive the same index twice.
        if (ViewsByBlocks[i].Find(view->Id())) continue;
        ViewsByBlocks[i].Set(view->Id(), view);
        view->Blocks().push_back(static_cast<int>(i));
    }
}

void LocRenderBlocks::RemoveView(LocView* view) {
    if (!view) return;
    for (int index : view->Blocks()) {
        if (index >= 0 && static_cast<size_t>(index) < ViewsByBlocks.size()) ViewsByBlocks[index].Erase(view->Id());
    }
    // Emptied so that a later AddView records its indices afresh.
    view->Blocks().clear();
}

void LocRenderBlocks::ClearViews() {
    for (auto& block : ViewsByBlocks) block.Clear();
}

void LocRenderBlocks::ResetViews(const std::vector<LocView*>& views) {
    ClearViews();
    AddViews(views);
}

bool LocRenderBlocks::CheckAllViewsLoaded() const {
    for (const auto& block : ViewsByBlocks) {
        for (const auto& [id, view] : block) {
            if (view->Loading()) return false;
        }
    }
    return true;
}

std::vector<LocView*> LocRenderBlocks::GetAllRenderedViews() const {
    std::vector<LocView*> out;
    for (const auto& block : ViewsByBlocks) {
        for (const auto& [id, view] : block) out.push_back(view);
    }
    return out;
}

} // namespace peaks
