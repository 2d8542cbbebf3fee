#pragma once
// A long list or grid over a ScrollView (on the same object) that only keeps the
// rows it can show: enough row objects to cover the viewport plus one line, reused
// as the content scrolls. An adapter says how many items there are and fills a row
// object for an item; a row is filled again only when it is given another item.
//
// Layout along the scroll view's axis (vertical unless the view is horizontal-only):
// lines of `columns` cells (1: a list; 0: as many as fit across). A list cell with
// a zero cross size stretches across the content. The list owns its content's
// anchors, pivot and length.
//
// Rows come from, in this order: rowFactory (code), `row` (an object description
// inline in the template), `rowTemplate` (a template name, e.g. "ui/ShopRow").
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiPainter.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class ScrollView;

class ListAdapter {
public:
    virtual ~ListAdapter() = default;
    virtual int Count() = 0;
    virtual void Fill(GameObject& row, int index) = 0;
};

class RecyclingList : public UiBehaviour {
public:
    static constexpr const char* kTypeName = "RecyclingList";

    Vec2 cellSize{0, 80};  // canvas units; 0 along the axis: the row's own size
    Vec2 spacing{0, 8};
    Border padding;
    int columns = 1;
    std::string rowTemplate;
    nlohmann::json row;
    std::function<GameObject*(GameObject& content)> rowFactory;
    std::string sourceFile;  // for log lines about the row description

    // The adapter is not owned; it must outlive the list or be replaced first.
    void SetAdapter(ListAdapter* adapter);
    void SetAdapter(std::shared_ptr<ListAdapter> adapter);
    ListAdapter* Adapter() const { return _adapter; }

    // The item count or the items changed: lay out again and fill every shown row.
    void Refresh();
    // Scrolls so that item `index` is at the start of the viewport (as far as the range allows).
    void ScrollToIndex(int index);

    // Row objects made so far (shown or pooled).
    const std::vector<GameObject*>& RowObjects() const { return _pool; }
    // The item a row object shows, or -1.
    int IndexOf(const GameObject& rowObject) const;
    // The row object showing an item, or nullptr when it is not shown.
    GameObject* RowFor(int index) const;
    int CellsPerLine() const;

    void Tick(float dt) override { Layout(false); }
    void Layout(bool refill);

private:
    ScrollView* View() const;
    GameObject* MakeRow(GameObject& content);
    float CellAlong(int axis) const;

    ListAdapter* _adapter = nullptr;
    std::shared_ptr<ListAdapter> _owned;
    std::vector<GameObject*> _pool;
    std::vector<int> _shown;  // item per pooled row, -1 when unused
    bool _contentSet = false;
    float _rowAlong = 0;      // the row's own length, when cellSize leaves it to the row
};

}  // namespace engine::ui
