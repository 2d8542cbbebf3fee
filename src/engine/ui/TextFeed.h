#pragma once
// A source that a set of texts changes with all at once: the game's language. Each
// Text that follows the feed (Text::Follow) keeps a function that writes its markup;
// after Changed() every follower is stale, and a stale text writes itself again
// before it is next measured or drawn. So the texts on screen show the new source in
// the frame of the change, and a text that is hidden then shows it as soon as it is
// shown, never what the source said before.
//
// Refilling a text is cheap; laying it out and rasterizing its glyphs is not (a few
// milliseconds for a screen of CJK texts). The texts drawn in the frame of the change
// pay that at once, as they must. The hidden ones are refreshed after the frames'
// drawing, a few per frame within a work budget (UiSystem::Watch): refilled, laid
// out and rasterized ahead, so that showing them later costs no more than any frame.
// And when the change can be seen coming (a finger on a language's slot), the texts
// on screen are laid out in the coming source ahead of it (Anticipate), within the
// same budget, so the frame of the change mostly finds its work done. (With the
// game's text worker, laying out and rasterizing ahead happen on its thread and the
// frames only take the results in.)
//
// A feed may hold a change back instead (HoldChanges): the texts on screen go on
// showing what they showed while they are prepared in the new source, the way an
// anticipated change is, and all show the new one together in the frame after they
// are ready, or once the held frames run out. So the frame of the change lays out
// nothing even when nobody saw it coming. The UI system that watches the feed lets
// it through (Settle); a feed nobody watches must not hold.
#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class Text;
class TextRenderer;
class WorkBudget;

class TextFeed {
public:
    TextFeed() = default;
    TextFeed(const TextFeed&) = delete;
    TextFeed& operator=(const TextFeed&) = delete;

    uint64_t Version() const { return _version; }
    // The source changed: every follower is stale from now on (or, when changes are
    // held, once the change is let through).
    void Changed();

    // Changes wait up to `frames` frames (UiSystem draws) for the texts on screen to
    // be prepared in the new source, and until then the texts show what they showed
    // (0, the default: they show the new source in the frame of the change).
    void HoldChanges(int frames);
    // A change is held back now.
    bool Holding() const { return _held; }
    // After a frame's drawing and preparing (UiSystem): lets a held change through
    // when every text drawn in this frame is prepared in it, or when its frames are
    // up. The texts show it from the next frame on.
    void Settle();

    // Followers that still show an older version (destroyed texts are dropped).
    size_t StaleCount();
    size_t FollowerCount();

    // Refreshes stale followers while the budget allows: refilled, and laid out and
    // rasterized by `renderer` at the size they have now (when given and the text
    // sits under a canvas), a unit per preparing step (one for a short text; a long
    // one goes on where it stopped; one the renderer hands to another thread is
    // done). Returns the units done.
    int RefreshStale(WorkBudget& budget, TextRenderer* renderer);

    // Refills that happened on the way to the screen (measuring or drawing) since
    // the counter was last taken; UiSystem holds the hidden texts back in a frame
    // that already paid for visible ones.
    int TakeDrawRefills();

    // A change is coming (a finger is on a language): `preview` gives a follower's
    // markup as it will be after it, from the follower's source. Until the change
    // (or another preview), PrepareAhead lays out what the texts on screen will show,
    // so the frame of the change finds their layouts and glyphs made.
    using Preview = std::function<std::string(const std::function<std::string()>& source)>;
    void Anticipate(Preview preview);
    bool Anticipating() const { return bool(_preview); }
    // Prepares, while the budget allows, the coming markup of followers drawn in the
    // last frame (a unit per preparing step, as above; one on another thread is
    // asked again next frame). Returns the units done.
    int PrepareAhead(WorkBudget& budget, TextRenderer& renderer);

    // Frames counted by the UI system that draws the followers (Text::Draw notes it).
    void NextFrame() { ++_frame; }
    uint64_t Frame() const { return _frame; }

private:
    friend class Text;
    void Add(Text& text);
    void NoteDrawRefill() { ++_drawRefills; }
    void Prune();
    // Every follower is stale from now on.
    void LetThrough();

    uint64_t _version = 1;
    std::vector<Handle<Text>> _followers;  // held until freed, as Prune() decides
    size_t _cursor = 0;  // where the budgeted refresh goes on next time
    bool _midPrepare = false;  // the text at the cursor is refilled, its preparing unfinished
    int _drawRefills = 0;
    uint64_t _frame = 0;
    Preview _preview;
    uint64_t _previewId = 0;  // which preview the followers' prepared marks refer to
    int _holdFrames = 0;
    bool _held = false;  // a change waits: its preview is the source itself
    int _heldFor = 0;    // frames settled since it came
};

}  // namespace engine::ui
