#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "worldmap/views/loc_rect.h"

namespace peaks {

class LocView;
class LocViewCloud;

// The map's field cut into square blocks of 100 by 100 world units, each listing the views (and
// clouds) that its rectangle meets, so that the render looks only at the blocks near the camera.
// Blocks are counted column by column from the left, bottom to top within a column. The grid
// reaches one whole column past the field's right edge but no row past its top: views placed
// just right of the field still show, views above it never do.
class LocRenderBlocks {
public:
    static constexpr glm::vec2 BlockSize{100, 100};

    // Lays the grid over the field; once, before any view is filed.
    void Init(const LocRect& field_rect);
    void AddViews(const std::vector<LocView*>& views);
    // Files the view under every block its area meets, once per block.
    void AddView(LocView* view);
    void RemoveView(LocView* view);
    // Unfiles every view; the views' own block lists stay as they are.
    void ClearViews();
    void ResetViews(const std::vector<LocView*>& views);
    // False while any filed view is loading.
    bool CheckAllViewsLoaded() const;
    // Block by block; a view under several blocks comes once per block.
    std::vector<LocView*> GetAllRenderedViews() const;

    // Files each cloud under every block its whole rectangle meets.
    template <class Cloud>
    void AddCloudsToBlocks(const std::vector<Cloud*>& clouds) {
        for (Cloud* cloud : clouds) {
            for (size_t i = 0; i < RenderBlocks.size(); ++i) {
                if (cloud->FullArea.Intersects(RenderBlocks[i])) CloudsByBlocks[i].push_back(cloud);
            }
        }
    }

    size_t Count() const { return RenderBlocks.size(); }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    std::vector<LocRect> RenderBlocks;
    std::vector<engine::OrderedMap<std::string, LocView*>> ViewsByBlocks;
    std::vector<bool> BlocksShow;
    std::vector<bool> CloudBlocksShow;
    std::vector<std::vector<LocViewCloud*>> CloudsByBlocks;

private:
    void AddBlock(const LocRect& rect);

    int columns_ = 0;
    int rows_ = 0;
};

} // namespace peaks
