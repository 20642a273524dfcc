#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace engine {

class Node;
class RecyclingList;
class ScrollView;

// The view of one cell of a recycling list: a component on the root of the cell's template.
// The list moves it about, hides it when it scrolls away and hands it out again for another
// cell of the same template.
class CellView : public Component {
public:
    // The template the view was made from.
    const std::string& Key() const { return key_; }
    int DataIndex() const { return data_index_; }
    int CellIndex() const { return cell_index_; }
    // Called on the visible views by RefreshActiveCellViews.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    std::string key_;
    int data_index_ = -1;
    int cell_index_ = -1;
};

// What a recycling list shows: how many cells, how long each is along the scrolling axis, and
// the view of a cell, which the source takes from the list's GetCellView.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int NumberOfCells(RecyclingList& list) = 0;
    virtual float CellSize(RecyclingList& list, int data_index) = 0;
    virtual CellView* CellAt(RecyclingList& list, int data_index, int cell_index) = 0;
};

// A long list that keeps views only for the cells in sight. It sits beside a ScrollView and
// lays cells out along its content, top to bottom or left to right; as the content scrolls,
// views that leave the viewport go back to a pool by template and come out again for cells
// that enter it, so scrolling a long list makes no new views once the first screen is filled.
class RecyclingList : public Component {
public:
    enum class Axis : uint8_t { Vertical, Horizontal };
    using Ease = float (*)(float);

    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { axis_ = axis; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // Room before the first and after the last cell.
    void SetPadding(float before, float after) { padding_ = {before, after}; }

    // The source is asked only while its owner lives.
    void SetDataSource(ListDataSource* source, Object* owner);
    // Asks the source again for everything, keeping the scroll position where it can.
    void ReloadData();
    // Calls RefreshCellView on every visible view.
    void RefreshActiveCellViews();
    // Scrolls so that a cell shows at the start of the viewport: scroller_offset moves the spot
    // down the viewport (0..1 of it), cell_offset moves it into the cell (0..1 of the cell), and
    // use_spacing leaves the gap before the cell (for the first, the padding) in view. With a duration the content
    // eases there, by `ease` (linear without one); on_complete runs once it has arrived.
    void JumpToDataIndex(int index, float scroller_offset = 0, float cell_offset = 0, bool use_spacing = true,
                         float duration = 0, Ease ease = nullptr, Callback<void()> on_complete = {});
    bool Jumping() const { return jump_.active; }

    // A recycled view of a template, or a new one that `make` builds (a node whose root carries a
    // CellView). For the data source's CellAt.
    CellView* GetCellView(std::string_view key, const std::function<std::unique_ptr<Node>()>& make);

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The range of cells in view, both ends included; -1 for an empty list.
    int StartDataIndex() const { return first_; }
    int EndDataIndex() const { return last_; }
    std::vector<CellView*> ActiveCellViews() const;
    // How many views the list has made so far.
    int CreatedViews() const { return created_; }
    // How far the content is scrolled from its start, in canvas units.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    ScrollView* Scroller() const;

protected:
    void Update(float dt) override;

private:
    float ViewSize() const;
    float ContentSize() const;
    float CellStart(int index) const;
    void ShapeContent();
    void RefreshVisible(bool reload);
    void Recycle(CellView* view);
    void Place(CellView& view, int index);

    Axis axis_ = Axis::Vertical;
    float spacing_ = 0.0f;
    std::pair<float, float> padding_{0.0f, 0.0f};
    ListDataSource* source_ = nullptr;
    Ref<Object> source_owner_;
    std::vector<float> sizes_;
    std::vector<float> starts_;
    std::vector<Ref<CellView>> active_; // views of cells first_ .. last_
    std::vector<std::pair<std::string, std::vector<Ref<CellView>>>> pool_;
    int first_ = -1;
    int last_ = -1;
    int created_ = 0;
    float shown_position_ = -1.0f;

    struct Jump {
        bool active = false;
        float from = 0, to = 0, elapsed = 0, duration = 0;
        Ease ease = nullptr;
        Callback<void()> on_complete;
    } jump_;
};

} // namespace engine
