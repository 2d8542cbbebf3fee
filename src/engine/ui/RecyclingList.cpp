/*
 * Shows a long list with a small pool of row objects placed over the visible part of a
 * ScrollView's content. Layout does the work: it sizes the content, finds the window of items in
 * view, grows the pool to cover it, hands free rows to new items, positions them and lets the
 * adapter fill them. Tick runs it without refilling, so scrolling only fills rows that change
 * item, while Refresh refills them all. _pool and _shown run in parallel: slot i of one describes
 * slot i of the other, so they must grow together.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

float Along(Vec2 v, int axis) { return axis == 1 ? v.y : v.x; }

}  // namespace

ScrollView* RecyclingList::View() const { return Owner().GetComponent<ScrollView>(); }

// Drops an adapter held by the shared overload. Refresh calls Count and Fill at once, so the
// adapter must be ready for use here; null counts as zero items and hides the rows.
void RecyclingList::SetAdapter(ListAdapter* adapter) {
    _owned.reset();
    _adapter = adapter;
    Refresh();
}

void RecyclingList::SetAdapter(std::shared_ptr<ListAdapter> adapter) {
    _owned = std::move(adapter);
    _adapter = _owned.get();
    Refresh();
}

void RecyclingList::Refresh() { Layout(true); }

int RecyclingList::IndexOf(const GameObject& rowObject) const {
    for (size_t i = 0; i < _pool.size(); ++i)
        if (_pool[i] == &rowObject) return _shown[i];
    return -1;
}

// The index check matters because unused slots hold -1, so asking for -1 would otherwise return a
// hidden row.
GameObject* RecyclingList::RowFor(int index) const {
    for (size_t i = 0; i < _pool.size(); ++i)
        if (_shown[i] == index && index >= 0) return _pool[i];
    return nullptr;
}

// The first source that is set decides alone: a rowFactory returning null does not fall back to
// row or rowTemplate. The result has a RectTransform, which Layout dereferences without a check.
GameObject* RecyclingList::MakeRow(GameObject& content) {
    GameObject* made = nullptr;
    if (rowFactory) {
        made = rowFactory(content);
    } else if (row.is_object()) {
        made = PrefabLibrary::Build(*content.GetScene(), row, sourceFile.empty() ? "RecyclingList" : sourceFile, &content);
    } else if (!rowTemplate.empty()) {
        if (const nlohmann::json* desc = PrefabLibrary::Get(rowTemplate))
            made = PrefabLibrary::Build(*content.GetScene(), *desc, rowTemplate, &content);
    }
    if (!made) return nullptr;
    if (!made->GetComponent<RectTransform>()) made->AddComponent<RectTransform>();
    return made;
}

// Falls back from the configured size to the length measured on the first row, then to 80, so the
// result is above zero.
float RecyclingList::CellAlong(int axis) const {
    float c = Along(cellSize, axis);
    return c > 0 ? c : (_rowAlong > 0 ? _rowAlong : 80.0f);
}

int RecyclingList::CellsPerLine() const {
    if (columns > 0) return columns;
    ScrollView* view = View();
    if (!view || !view->Content()) return 1;
    int axis = view->vertical ? 1 : 0, cross = 1 - axis;
    float avail = Along(view->Content()->Size(), cross) - (cross == 0 ? padding.left + padding.right : padding.bottom + padding.top);
    float cell = Along(cellSize, cross), gap = Along(spacing, cross);
    if (cell <= 0) return 1;
    // The last cell needs no gap after it, so one gap is added to the space: 320 available with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3, where 320 / 110 would give 2.
    return std::max(1, int(std::floor((avail + gap) / (cell + gap))));
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollView* view = View();
    if (!view) return;
    int axis = view->vertical ? 1 : 0;
    int perLine = CellsPerLine();
    int line = std::max(0, index) / perLine;
    float start = axis == 1 ? padding.top : padding.left;
    float at = start + float(line) * (CellAlong(axis) + Along(spacing, axis));
    // The offset of the line's start edge; the range clamps the last lines.
    view->StopMovement();
    Vec2 off = view->ScrollOffset();
    if (axis == 1) off.y = line == 0 ? 0 : at;
    else off.x = line == 0 ? 0 : at;
    Layout(false);  // the content length must be right before the range clamps
    view->SetScrollOffset(off);
    Layout(false);
}

void RecyclingList::Layout(bool refill) {
    ScrollView* view = View();
    RectTransform* content = view ? view->Content() : nullptr;
    if (!content) return;
    int axis = view->vertical ? 1 : 0, cross = 1 - axis;
    int count = _adapter ? std::max(0, _adapter->Count()) : 0;

    // Done once, because anchoredPosition also holds the scroll position; resetting it on each
    // layout would throw the view back to the start.
    if (!_contentSet) {
        // Content hangs from the start edge and grows towards the end.
        if (axis == 1) content->SetAnchors({0, 1}, {1, 1});
        else content->SetAnchors({0, 0}, {0, 1});
        content->pivot = {0, 1};
        content->anchoredPosition = {0, 0};
        if (axis == 1) content->sizeDelta.x = 0;
        else content->sizeDelta.y = 0;
        _contentSet = true;
    }

    // The first row tells the cell length when the template leaves it to the row.
    if (Along(cellSize, axis) <= 0 && _rowAlong <= 0 && count > 0 && _pool.empty()) {
        // The measured row goes into the pool as unused, so the loop below can reuse it instead of
        // building another.
        if (GameObject* r = MakeRow(content->Owner())) {
            _pool.push_back(r);
            _shown.push_back(-1);
            r->SetActive(false);
            _rowAlong = Along(r->GetComponent<RectTransform>()->sizeDelta, axis);
        }
    }

    int perLine = CellsPerLine();
    // Rounds up so a partly filled last line counts: 7 items at 3 per line make 3 lines.
    int lines = (count + perLine - 1) / perLine;
    float cell = CellAlong(axis), gap = Along(spacing, axis);
    float stride = cell + gap;
    float padStart = axis == 1 ? padding.top : padding.left;
    float padEnd = axis == 1 ? padding.bottom : padding.right;
    // Gaps lie only between lines: 3 lines of 80 with a gap of 8 and no padding come to 256.
    float length = lines > 0 ? padStart + padEnd + float(lines) * cell + float(lines - 1) * gap : 0.0f;
    if (axis == 1) content->sizeDelta.y = length;
    else content->sizeDelta.x = length;
    // A shorter list may leave the view scrolled past its new end.
    view->SetScrollOffset(view->ScrollOffset());

    float viewLength = Along(view->Viewport()->Size(), axis);
    // The extra line covers the case where the view cuts through a line at both ends. A view of
    // 400 with a stride of 88 gives 5 + 1 = 6 lines.
    int visibleLines = stride > 0 ? int(std::ceil(viewLength / stride)) + 1 : 1;
    float offset = Along(view->ScrollOffset(), axis);
    int first = stride > 0 ? int(std::floor((offset - padStart) / stride)) : 0;
    // Near the end the window is held back so it stays full: with 10 lines and 6 visible, first is
    // at most 4.
    first = std::clamp(first, 0, std::max(0, lines - visibleLines));
    int firstItem = first * perLine;
    int lastItem = std::min(count, (first + visibleLines) * perLine);  // exclusive
    int needed = lastItem - firstItem;

    // The pool grows to the largest window needed so far and is not trimmed; surplus rows are
    // hidden below.
    while (int(_pool.size()) < needed) {
        GameObject* r = MakeRow(content->Owner());
        if (!r) {
            Log::Error("RecyclingList on '" + Owner().Name() + "': no row to show (set row, rowTemplate or rowFactory)");
            break;
        }
        _pool.push_back(r);
        _shown.push_back(-1);
    }

    // Rows whose item is still in view keep it; the others take the new items.
    std::vector<char> taken(size_t(std::max(needed, 0)), 0);
    // Slots that can take another item. On a refill this is all of them, which is what makes every
    // shown item go through Fill again.
    std::vector<size_t> free;
    for (size_t i = 0; i < _pool.size(); ++i) {
        int item = _shown[i];
        if (item >= firstItem && item < lastItem && !taken[size_t(item - firstItem)] && !refill) taken[size_t(item - firstItem)] = 1;
        else free.push_back(i);
    }
    size_t nextFree = 0;
    std::vector<std::pair<size_t, int>> toFill;
    for (int item = firstItem; item < lastItem; ++item) {
        if (taken[size_t(item - firstItem)]) continue;
        if (nextFree >= free.size()) break;
        size_t slot = free[nextFree++];
        _shown[slot] = item;
        toFill.emplace_back(slot, item);
    }
    // Slots left over show nothing; -1 makes the loop below deactivate them.
    for (; nextFree < free.size(); ++nextFree) _shown[free[nextFree]] = -1;

    float crossCell = Along(cellSize, cross), crossGap = Along(spacing, cross);
    for (size_t i = 0; i < _pool.size(); ++i) {
        GameObject* r = _pool[i];
        int item = _shown[i];
        if (item < 0) {
            r->SetActive(false);
            continue;
        }
        auto* rt = r->GetComponent<RectTransform>();
        int line = item / perLine, col = item % perLine;
        float along = padStart + float(line) * stride;
        // With the pivot at the top-left, anchoredPosition places that corner. Since y points up,
        // distances down from the top are negative.
        rt->pivot = {0, 1};
        if (axis == 1) {
            if (crossCell <= 0) {
                rt->SetAnchors({0, 1}, {1, 1});
                // Across the stretched axis sizeDelta is relative to the content's width, so the
                // negative padding sum insets the row on both sides.
                rt->sizeDelta = {-(padding.left + padding.right), cell};
                rt->anchoredPosition = {padding.left, -along};
            } else {
                rt->SetAnchors({0, 1}, {0, 1});
                rt->sizeDelta = {crossCell, cell};
                rt->anchoredPosition = {padding.left + float(col) * (crossCell + crossGap), -along};
            }
        } else {
            if (crossCell <= 0) {
                rt->SetAnchors({0, 0}, {0, 1});
                rt->sizeDelta = {cell, -(padding.top + padding.bottom)};
                rt->anchoredPosition = {along, -padding.top};
            } else {
                rt->SetAnchors({0, 1}, {0, 1});
                rt->sizeDelta = {cell, crossCell};
                rt->anchoredPosition = {along, -(padding.top + float(col) * (crossCell + crossGap))};
            }
        }
        r->SetActive(true);
    }
    // Filling comes last, so the adapter receives rows that are already active, sized and in
    // place.
    for (auto& [slot, item] : toFill)
        if (_adapter) _adapter->Fill(*_pool[slot], item);
}

}  // namespace engine::ui
