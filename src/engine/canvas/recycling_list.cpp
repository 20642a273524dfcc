/*
 * Keeps a prefix table of cell starts and sizes, maps the scroll position to a range of cells, and
 * holds views for that range alone. ReloadData rebuilds the table from the data source; scrolling,
 * jumps and Update then lead to RefreshVisible, which recycles views that left the range and asks
 * the source for the missing ones. The source answers through GetCellView, which draws on the
 * pools that Recycle fills. The source may call back into the list while it is being asked, so
 * state is settled before those calls.
 */
#include "engine/canvas/recycling_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
int Index(size_t i) {
    return static_cast<int>(i);
}
} // namespace

// Changing the source does not touch the cells already shown; ReloadData has to follow for the new
// source to take effect.
void RecyclingList::SetDataSource(ListDataSource* source, Object* owner) {
    source_ = source;
    source_owner_.Reset(owner);
}

ScrollView* RecyclingList::Scroller() const {
    return GetNode() ? GetNode()->GetComponent<ScrollView>() : nullptr;
}

float RecyclingList::ViewSize() const {
    ScrollView* scroller = Scroller();
    if (!scroller) return 0.0f;
    glm::vec4 view = scroller->ViewBounds();
    return axis_ == Axis::Vertical ? view.w - view.y : view.z - view.x;
}

float RecyclingList::ContentSize() const {
    if (sizes_.empty()) return padding_.first + padding_.second;
    // Spacing lies between cells and not after the last one. With padding 10 and 10, spacing 5 and
    // two cells of 50, the starts are 10 and 65 and the content is 65 + 50 + 10 = 125 long.
    return starts_.back() + sizes_.back() + padding_.second;
}

float RecyclingList::CellStart(int index) const {
    return starts_[static_cast<size_t>(index)];
}

float RecyclingList::ScrollPosition() const {
    ScrollView* scroller = Scroller();
    RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content) return 0.0f;
    // The content hangs from the viewport's top (or left) edge; moving it up (or left) scrolls.
    return axis_ == Axis::Vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void RecyclingList::SetScrollPosition(float position) {
    ScrollView* scroller = Scroller();
    if (!scroller) return;
    float now = ScrollPosition();
    scroller->ScrollBy(axis_ == Axis::Vertical ? glm::vec2(0, position - now) : glm::vec2(now - position, 0));
    RefreshVisible(false);
}

void RecyclingList::ShapeContent() {
    ScrollView* scroller = Scroller();
    RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content) return;
    // Keeps the offset along the scrolling axis. With the pivot on the edge where the cells start,
    // a change of length grows or shrinks the far end and leaves the cells in view where they
    // were.
    glm::vec2 at = content->AnchoredPosition();
    if (axis_ == Axis::Vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, ContentSize()});
        content->SetAnchoredPosition({0, at.y});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({ContentSize(), 0});
        content->SetAnchoredPosition({at.x, 0});
    }
    content->Layout();
}

void RecyclingList::ReloadData() {
    // Views go back to the pools first, so that the source can be handed the same ones again when
    // the range is refilled below.
    for (auto& view : active_) {
        if (CellView* v = view.Peek()) Recycle(v);
    }
    active_.clear();
    first_ = last_ = -1;
    sizes_.clear();
    starts_.clear();
    bool can_ask = source_ && source_owner_;
    int count = can_ask ? std::max(0, source_->NumberOfCells(*this)) : 0;
    float at = padding_.first;
    for (int i = 0; i < count; ++i) {
        // Negative sizes count as zero. RefreshVisible searches starts_ by bisection, which needs
        // ascending order, so the spacing must not outweigh a cell's size backwards either.
        float size = std::max(0.0f, source_->CellSize(*this, i));
        starts_.push_back(at);
        sizes_.push_back(size);
        at += size + spacing_;
    }
    ShapeContent();
    // A shorter list may end above the old position: content of 500 in a view of 300 leaves room
    // for 200, so a position of 450 is pulled back to 200.
    float room = std::max(0.0f, ContentSize() - ViewSize());
    if (ScrollPosition() > room) SetScrollPosition(room);
    RefreshVisible(true);
}

void RecyclingList::RefreshActiveCellViews() {
    for (CellView* view : ActiveCellViews()) view->RefreshCellView();
}

std::vector<CellView*> RecyclingList::ActiveCellViews() const {
    std::vector<CellView*> views;
    for (const auto& view : active_) {
        if (CellView* v = view.Peek()) views.push_back(v);
    }
    return views;
}

void RecyclingList::JumpToDataIndex(int index, float scroller_offset, float cell_offset, bool use_spacing,
                                    float duration, Ease ease, Callback<void()> on_complete) {
    if (sizes_.empty()) {
        on_complete();
        return;
    }
    index = std::clamp(index, 0, NumberOfCells() - 1);
    // With a cell of 100 starting at 300, a view of 400 and both offsets 0.5, the target is 300 -
    // 200 + 50 = 150, which puts the cell's middle, 350, at the view's middle.
    float target = CellStart(index) - scroller_offset * ViewSize() + cell_offset * sizes_[static_cast<size_t>(index)];
    // The gap before the first cell is the list's leading padding.
    if (use_spacing) target -= index > 0 ? spacing_ : padding_.first;
    target = std::clamp(target, 0.0f, std::max(0.0f, ContentSize() - ViewSize()));
    if (ScrollView* scroller = Scroller()) scroller->StopMovement();
    // Written this way a NaN duration also jumps at once, and Update never divides by zero. Either
    // kind of jump replaces one in progress, whose on_complete is then dropped.
    if (!(duration > 0.0f)) {
        jump_ = {};
        SetScrollPosition(target);
        on_complete();
        return;
    }
    jump_ = {true, ScrollPosition(), target, 0.0f, duration, ease, std::move(on_complete)};
}

CellView* RecyclingList::GetCellView(std::string_view key, const std::function<std::unique_ptr<Node>()>& make) {
    for (auto& [pool_key, views] : pool_) {
        if (pool_key != key) continue;
        while (!views.empty()) {
            // Takes the view recycled last and discards entries whose view no longer exists.
            CellView* view = views.back().Peek();
            views.pop_back();
            if (!view) continue;
            view->GetNode()->SetActive(true);
            return view;
        }
    }
    ScrollView* scroller = Scroller();
    RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content) throw std::logic_error("RecyclingList: no scroll view content to hold cells");
    std::unique_ptr<Node> made = make ? make() : nullptr;
    CellView* view = made ? made->GetComponent<CellView>() : nullptr;
    if (!view) throw std::logic_error("RecyclingList: a cell template needs a CellView on its root");
    if (!made->GetComponent<RectTransform>()) made->AddComponent<RectTransform>();
    // The key decides which pool Recycle returns the view to. The pointer stays good after the
    // move below, since the content node takes over the same node object.
    view->key_ = std::string(key);
    content->GetNode()->AddChild(std::move(made));
    ++created_;
    return view;
}

// Hides the view and files it under its template's key. The node stays a child of the content, so
// reuse needs no reparenting, just SetActive and a new place.
void RecyclingList::Recycle(CellView* view) {
    view->GetNode()->SetActive(false);
    view->data_index_ = view->cell_index_ = -1;
    for (auto& [key, views] : pool_) {
        if (key == view->key_) {
            views.emplace_back(view);
            return;
        }
    }
    pool_.emplace_back(view->key_, std::vector<Ref<CellView>>{Ref<CellView>(view)});
}

void RecyclingList::Place(CellView& view, int index) {
    auto* rect = view.GetNode()->GetComponent<RectTransform>();
    float start = CellStart(index);
    float size = sizes_[static_cast<size_t>(index)];
    if (axis_ == Axis::Vertical) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, size});
        // Starts are measured downward from the content's top edge, while anchored y grows upward.
        rect->SetAnchoredPosition({0, -start});
    } else {
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({size, 0});
        rect->SetAnchoredPosition({start, 0});
    }
    rect->Layout();
}

void RecyclingList::RefreshVisible(bool reload) {
    float position = ScrollPosition();
    int first = -1, last = -1;
    if (!sizes_.empty()) {
        float end = position + ViewSize();
        // The first cell whose end is past the top of the view, then every cell that starts before its bottom.
        auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
        // The search finds the last cell starting at or before the position. With cells of 100 and
        // spacing 10, position 105 gives cell 0, which ended at 100, so the check below moves on
        // to cell 1.
        first = std::max(0, Index(it - starts_.begin()) - 1);
        if (starts_[static_cast<size_t>(first)] + sizes_[static_cast<size_t>(first)] < position &&
            first + 1 < NumberOfCells()) {
            ++first;
        }
        last = first;
        while (last + 1 < NumberOfCells() && starts_[static_cast<size_t>(last) + 1] < end) ++last;
    }
    // Recorded even when the range is unchanged, so that Update does not come back for the same
    // position.
    shown_position_ = position;
    if (!reload && first == first_ && last == last_) return;

    // Views that left the range go back to their pools before the new ones are asked for, so
    // that a scrolled list reuses them at once.
    std::vector<Ref<CellView>> kept(static_cast<size_t>(last >= 0 ? last - first + 1 : 0));
    for (size_t i = 0; i < active_.size(); ++i) {
        CellView* view = active_[i].Peek();
        if (!view) continue;
        // Slot i of active_ belongs to cell first_ + i, so first_ must keep its old value until
        // this loop is done.
        int index = first_ + Index(i);
        if (index >= first && index <= last) {
            kept[static_cast<size_t>(index - first)] = active_[i];
        } else {
            Recycle(view);
        }
    }
    active_ = std::move(kept);
    first_ = first;
    last_ = last;
    bool can_ask = source_ && source_owner_;
    // An empty list has first and last at -1, which the index >= 0 test keeps out of the loop.
    for (int index = first; index <= last && index >= 0; ++index) {
        auto& slot = active_[static_cast<size_t>(index - first)];
        // Kept views are not asked for again. A slot the source left without a view stays empty
        // and is tried again on the next pass that gets this far.
        if (slot || !can_ask) continue;
        CellView* view = source_->CellAt(*this, index, index);
        if (!view) continue;
        view->data_index_ = view->cell_index_ = index;
        Place(*view, index);
        // The source may have reloaded or cleared the list from inside CellAt.
        if (first_ != first || active_.size() != static_cast<size_t>(last - first) + 1) return;
        // Looks the slot up again because a reload inside CellAt can end on the same range with
        // new storage in active_, which would leave `slot` dangling.
        active_[static_cast<size_t>(index - first)].Reset(view);
    }
}

void RecyclingList::Update(float dt) {
    if (jump_.active) {
        jump_.elapsed += dt;
        // Capped at 1 so a long frame cannot overshoot: 0.25 s into a 0.5 s linear jump from 100
        // to 300 gives 200, and the last step lands on 300.
        float t = std::min(1.0f, jump_.elapsed / jump_.duration);
        float eased = jump_.ease ? jump_.ease(t) : t;
        if (ScrollView* scroller = Scroller()) scroller->StopMovement();
        SetScrollPosition(jump_.from + (jump_.to - jump_.from) * eased);
        if (t >= 1.0f) {
            // The callback is moved out and the jump cleared before the call, so on_complete can
            // start another jump without it being wiped afterwards.
            Callback<void()> done = std::move(jump_.on_complete);
            jump_ = {};
            done();
        }
        return;
    }
    // Picks up scrolling that did not go through SetScrollPosition, such as the content being
    // moved directly.
    if (ScrollPosition() != shown_position_) RefreshVisible(false);
}

} // namespace engine
