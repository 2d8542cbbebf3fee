#include "engine/ui/TextFeed.h"

#include "engine/ui/Text.h"
#include "engine/ui/WorkBudget.h"

#include <algorithm>

namespace engine::ui {

void TextFeed::Changed() {
    if (_holdFrames <= 0) {
        LetThrough();
        return;
    }
    // The sources give the new markup already; the texts keep the old until then.
    // (A change while one is held starts the wait over, for this one.)
    _held = true;
    _heldFor = 0;
    _preview = [](const std::function<std::string()>& source) { return source(); };
    ++_previewId;
}

void TextFeed::LetThrough() {
    ++_version;
    _cursor = 0;
    _midPrepare = false;
    _preview = nullptr;
    _held = false;
}

void TextFeed::HoldChanges(int frames) {
    _holdFrames = std::max(0, frames);
    if (_held && _holdFrames == 0) LetThrough();
}

void TextFeed::Anticipate(Preview preview) {
    // Another change seen coming: the held one goes through first, as it is.
    if (_held) LetThrough();
    _preview = std::move(preview);
    ++_previewId;
}

void TextFeed::Settle() {
    if (!_held) return;
    Prune();
    const bool ready = std::all_of(_followers.begin(), _followers.end(), [this](const Handle<Text>& f) {
        const Text* text = f.Reachable();
        return text->_drawnFrame != _frame || text->_preparedPreview == _previewId;
    });
    if (ready || ++_heldFor >= _holdFrames) LetThrough();
}

int TextFeed::PrepareAhead(WorkBudget& budget, TextRenderer& renderer) {
    if (!_preview) return 0;
    Prune();
    int done = 0;
    for (const Handle<Text>& f : _followers) {
        Text* text = f.Reachable();
        if (text->_drawnFrame != _frame || text->_preparedPreview == _previewId) continue;
        const std::string markup = _preview(text->_source);
        // A step at a time: a long text goes on in the next frame where it stopped.
        while (budget.Allows()) {
            const text::Prepared step = text->PrepareStep(renderer, markup);
            budget.Spend();
            ++done;
            if (step == text::Prepared::Ready) {
                text->_preparedPreview = _previewId;
                break;
            }
            if (step == text::Prepared::OnWorker) break;  // asked again in the next frame
        }
        if (!budget.Allows()) break;
    }
    return done;
}

void TextFeed::Add(Text& text) {
    Prune();
    for (const Handle<Text>& f : _followers)
        if (f.Reachable() == &text) return;
    _followers.emplace_back(&text);
}

void TextFeed::Prune() {
    // A text that was destroyed, or that follows another feed now, is no follower.
    auto gone = [this](const Handle<Text>& f) {
        Text* t = f.Reachable();
        return !t || t->_feed.lock().get() != this;
    };
    const size_t before = _followers.size();
    _followers.erase(std::remove_if(_followers.begin(), _followers.end(), gone), _followers.end());
    if (_followers.size() != before) {
        _cursor = 0;
        _midPrepare = false;
    }
}

size_t TextFeed::StaleCount() {
    Prune();
    return size_t(std::count_if(_followers.begin(), _followers.end(), [](const Handle<Text>& f) {
        return f.Reachable()->Stale();
    }));
}

size_t TextFeed::FollowerCount() {
    Prune();
    return _followers.size();
}

int TextFeed::RefreshStale(WorkBudget& budget, TextRenderer* renderer) {
    Prune();
    int done = 0;
    // The cursor only moves forward between changes: texts before it are fresh
    // (or were refilled on the way to the screen).
    while (_cursor < _followers.size() && budget.Allows()) {
        Text* text = _followers[_cursor].Reachable();
        if (text->Stale()) text->Refill();
        else if (!_midPrepare) {
            ++_cursor;
            continue;
        }
        // A step at a time: a long text goes on in the next unit, maybe next frame.
        // One handed to another thread is done here: the renderer takes it in.
        _midPrepare = renderer && text->PrepareStep(*renderer, text->text) == text::Prepared::Partly;
        budget.Spend();
        ++done;
        if (!_midPrepare) ++_cursor;
    }
    return done;
}

int TextFeed::TakeDrawRefills() {
    const int n = _drawRefills;
    _drawRefills = 0;
    return n;
}

}  // namespace engine::ui
