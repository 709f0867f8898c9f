/*
 * Plays child tweens and callbacks along one timeline. Until the sequence locks, the adding
 * methods place items in m_items, sorted by start time, and keep m_duration and m_lastStart up to
 * date. After that RenderTo turns elapsed time into a loop and a place within it, applies yoyo and
 * easing, and has Span move the children and fire callbacks. Children are driven by position, so
 * each must belong to this sequence alone.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine::detail {

namespace {
// Slack in seconds for comparing start times, as the length is kept as a float while starts are
// doubles.
constexpr double kTimeEps = 1e-6;
} // namespace

// The first problem found is logged and the item is refused. Callers test for null beforehand.
bool SequenceCore::CanAdopt(const TweenCore& child) const {
    const char* problem = nullptr;
    if (&child == this)
        problem = "a sequence cannot contain itself";
    else if (Locked())
        problem = "items must be added before the sequence starts";
    else if (child.m_killed)
        problem = "the tween is no longer active";
    else if (child.m_parent)
        problem = "the tween already sits in a sequence";
    else if (child.m_advanced)
        problem = "the tween is already running";
    if (!problem) return true;
    Log::Warn(std::string("Sequence: ") + problem + "; item ignored");
    return false;
}

// Besides measuring, this takes the child over: its parent is set, so CanAdopt must run first and
// would refuse the same tween afterwards. The loop count is mended before the length is read.
double SequenceCore::ItemLength(TweenCore& child) {
    if (child.m_loops < 0) {
        Log::Warn("Sequence: an endless tween inside a sequence plays once");
        child.m_loops = 1;
    }
    child.m_parent = this;
    child.m_playing = true;
    return child.TotalDuration();
}

// upper_bound places a new item behind those with the same start, so equal starts keep the order
// in which they were added.
void SequenceCore::Add(Item item) {
    auto pos = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                                [](double t, const Item& i) { return t < i.start; });
    m_items.insert(pos, std::move(item));
}

// All items move by the same amount, so the sorting holds. The caller must lengthen m_duration
// itself.
void SequenceCore::Shift(double seconds) {
    for (Item& i : m_items)
        i.start += seconds;
    m_lastStart += seconds;
}

// The new item starts at the current end: appending 2 s and then 3 s gives starts 0 and 2 and a
// duration of 5.
void SequenceCore::Append(std::shared_ptr<TweenCore> child) {
    if (!child || !CanAdopt(*child)) return;
    const double start = m_duration;
    const double length = ItemLength(*child);
    Add({start, length, std::move(child), {}});
    m_lastStart = start;
    m_duration = static_cast<float>(start + length);
}

// Starts with the item placed last and leaves m_lastStart alone, so several joins in a row share
// one start. After a 2 s item at 3, joining 4 s lengthens the sequence from 5 to 7.
void SequenceCore::Join(std::shared_ptr<TweenCore> child) {
    if (!child || !CanAdopt(*child)) return;
    const double start = m_lastStart;
    const double length = ItemLength(*child);
    Add({start, length, std::move(child), {}});
    m_duration = static_cast<float>(std::max<double>(m_duration, start + length));
}

void SequenceCore::Insert(double atTime, std::shared_ptr<TweenCore> child) {
    if (!child || !CanAdopt(*child)) return;
    // Negative times count as 0. The start is remembered below, so a following Join lines up with
    // this item.
    const double start = std::max(0.0, atTime);
    const double length = ItemLength(*child);
    Add({start, length, std::move(child), {}});
    m_lastStart = start;
    m_duration = static_cast<float>(std::max<double>(m_duration, start + length));
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> child) {
    if (!child || !CanAdopt(*child)) return;
    const double length = ItemLength(*child);
    Shift(length);
    // Placed directly at the front: Add would put it behind items that also start at 0, which
    // happens when its length is 0.
    m_items.insert(m_items.begin(), Item{0.0, length, std::move(child), {}});
    m_lastStart = 0.0;
    m_duration = static_cast<float>(m_duration + length);
}

void SequenceCore::AppendInterval(double seconds) {
    if (Locked()) {
        Log::Warn("Sequence: intervals must be added before the sequence starts");
        return;
    }
    // A gap is no item, only extra length. A Join that follows starts where the gap begins.
    m_lastStart = m_duration;
    m_duration = static_cast<float>(m_duration + std::max(0.0, seconds));
}

void SequenceCore::PrependInterval(double seconds) {
    if (Locked()) {
        Log::Warn("Sequence: intervals must be added before the sequence starts");
        return;
    }
    seconds = std::max(0.0, seconds);
    Shift(seconds);
    m_lastStart = 0.0;
    m_duration = static_cast<float>(m_duration + seconds);
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
    InsertCallback(m_duration, std::move(fn));
}

void SequenceCore::InsertCallback(double atTime, std::function<void()> fn) {
    if (Locked()) {
        Log::Warn("Sequence: callbacks must be added before the sequence starts");
        return;
    }
    if (!fn) return;
    const double start = std::max(0.0, atTime);
    // A callback is an item with no tween and no length. Placed past the end, it stretches the
    // sequence to its own time.
    Add({start, 0.0, nullptr, std::move(fn)});
    m_lastStart = start;
    m_duration = static_cast<float>(std::max<double>(m_duration, start));
}

void SequenceCore::PrependCallback(std::function<void()> fn) {
    if (Locked()) {
        Log::Warn("Sequence: callbacks must be added before the sequence starts");
        return;
    }
    if (!fn) return;
    // Nothing shifts, as a callback takes no time; the front position makes it fire before other
    // items at 0.
    m_items.insert(m_items.begin(), Item{0.0, 0.0, nullptr, std::move(fn)});
    m_lastStart = 0.0;
}

void SequenceCore::SplitLoop(double elapsed, int& loop, double& local) const {
    const double d = m_duration;
    if (elapsed <= 0.0) {
        loop = 0;
        local = 0.0;
        return;
    }
    // At or past the end, the result is the end of the last loop and not the start of one more.
    if (elapsed >= FullDuration()) {
        loop = std::max(1, m_loops) - 1;
        local = d;
        return;
    }
    // A loop owns its end point: exactly 2d is the end of loop 1, not the start of loop 2.
    const double q = std::ceil(elapsed / d) - 1.0;
    // With d = 2, elapsed 5 gives loop 2 at 1, and elapsed 4 gives loop 1 at 2. The cap keeps the
    // cast within int when loops are extremely short. The division above needs d above 0, which
    // RenderTo ensures.
    loop = q <= 0.0 ? 0 : (q > 1e9 ? 1000000000 : static_cast<int>(q));
    local = std::clamp(elapsed - loop * d, 0.0, d);
}

// Turns a place in a loop into timeline time, mirrored first and eased second: with d = 4, place 1
// of an odd yoyo loop is 3 before easing.
double SequenceCore::MapLocal(int loop, double local) const {
    const double d = m_duration;
    double t = local;
    if (m_loopType == LoopType::Yoyo && (loop & 1)) t = d - t;
    // Overshooting eases stay inside the timeline: the ends' callbacks fire once and items clamp anyway.
    if (m_ease != Ease::Linear) t = std::clamp(d * EaseAt(static_cast<float>(t / d)), 0.0, d);
    return t;
}

// Passes the loop count down for incremental loops, plus what this sequence got from its own
// parent. A child that makes 2 net runs per play gets 6 in loop 3 if there is no parent increment.
void SequenceCore::SetChildIncrements(int loop) {
    const int own = (m_loopType == LoopType::Incremental ? loop : 0) + m_parentIncrement;
    if (own == m_appliedIncrement) return;
    m_appliedIncrement = own;
    for (Item& i : m_items)
        if (i.tween) i.tween->m_parentIncrement = own * i.tween->NetRunsPerPlay();
}

void SequenceCore::RenderTo(double previous, double elapsed) {
    // Taken before any callback can run; Interrupted compares against it after each step to tell
    // whether to stop.
    const unsigned serial = GotoSerial();
    const bool first = !m_rendered;
    m_rendered = true;
    const double d = m_duration;
    if (d <= 0.0) {
        // Only callbacks and instant tweens: all of them happen at the first update.
        if (first) {
            SetChildIncrements(0);
            Span(0.0, 0.0, true, serial);
        }
        return;
    }
    int fromLoop = 0, toLoop = 0;
    double from = 0.0, to = 0.0;
    // The first update starts from 0 whatever previous says, so items and callbacks at the very
    // start are not missed.
    SplitLoop(first ? 0.0 : previous, fromLoop, from);
    SplitLoop(elapsed, toLoop, to);
    if (first) SetChildIncrements(0);

    if (first || elapsed >= previous) {
        bool includeStart = first;
        int loop = fromLoop;
        // Each pass plays one loop up to its end, or up to the target in the last one. With d = 1,
        // going from 0.5 to 2.5 plays 0.5 to 1, 0 to 1, then 0 to 0.5.
        for (;;) {
            const bool last = loop >= toLoop;
            Span(MapLocal(loop, from), MapLocal(loop, last ? to : d), includeStart, serial);
            if (last || Interrupted(serial)) return;
            ++loop;
            from = 0.0;
            if (toLoop - loop > 2) loop = toLoop - 1; // loops passed over in one step are not replayed
            if (m_loopType == LoopType::Yoyo) {
                includeStart = false; // the turning point fired as the last loop ended
            } else {
                // Children get the new loop's increment and go back to their starts before the
                // next Span drives them; callbacks at 0 fire again.
                SetChildIncrements(loop);
                RewindItems();
                includeStart = true;
            }
        }
    }
    // Backwards, which only happens inside a yoyo parent: straight to the target, firing what is crossed.
    if (fromLoop == toLoop) {
        Span(MapLocal(fromLoop, from), MapLocal(toLoop, to), false, serial);
        return;
    }
    // Crossing a loop border backwards takes two steps: back to the start of the old loop, then
    // down from the end of the target loop. Loops in between are not played.
    Span(MapLocal(fromLoop, from), MapLocal(fromLoop, 0.0), false, serial);
    if (Interrupted(serial)) return;
    SetChildIncrements(toLoop);
    Span(MapLocal(toLoop, d), MapLocal(toLoop, to), false, serial);
}

// Moves the timeline from a to b in either direction. Callbacks at b fire and those at a do not
// unless includeA is set, so two spans that meet at a point fire its callback once. Odd yoyo loops
// arrive here with b below a.
void SequenceCore::Span(double a, double b, bool includeA, unsigned serial) {
    // Items are not added once the sequence runs, so references into m_items stay valid here.
    auto moveChild = [&](Item& item, double local) {
        TweenCore& child = *item.tween;
        if (child.m_killed) return;
        // An item at 2 with length 3 is sent to 3 when the timeline is at 6, so finished items
        // rest at their ends.
        const double target = std::clamp(local - item.start, 0.0, item.length);
        // A child already in place is left alone, but one that has never advanced still gets its
        // first Goto.
        if (child.m_advanced && std::abs(child.m_position - target) < 1e-7) return;
        child.Goto(target);
    };
    if (b >= a) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            Item& item = m_items[i];
            // The items are sorted by start, so none after this one can have begun.
            if (item.start > b + kTimeEps) break;
            if (item.callback) {
                if (item.start > a + kTimeEps || (includeA && item.start >= a - kTimeEps))
                    Fire(item.callback);
            } else {
                moveChild(item, b);
            }
            // Checked after each item, since a callback may have changed the sequence itself.
            if (Interrupted(serial)) return;
        }
        return;
    }
    for (size_t i = m_items.size(); i-- > 0;) {
        Item& item = m_items[i];
        // Walking from the back, items later than a come first, so they are skipped and the loop
        // goes on.
        if (item.start > a + kTimeEps) continue;
        if (item.callback) {
            if (item.start >= b - kTimeEps && (item.start < a - kTimeEps || includeA)) Fire(item.callback);
        } else {
            moveChild(item, b);
        }
        if (Interrupted(serial)) return;
    }
}

void SequenceCore::RewindItems() {
    // Last to first, so earlier items on the same value leave their start values in place.
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_items[i].tween) m_items[i].tween->Rewind();
}

void SequenceCore::RewindContent() {
    RewindItems();
    // The next RenderTo then counts as the first, resets the children's increments and fires
    // callbacks at 0 again.
    m_rendered = false;
}

// Passes the kill on to each child, loud or silent as asked. Callback items are skipped, so
// killing a sequence never fires them.
void SequenceCore::OnKilled(bool fireCallbacks) {
    for (Item& i : m_items) {
        if (!i.tween) continue;
        if (fireCallbacks)
            i.tween->Kill(false);
        else
            i.tween->KillSilently();
    }
}

} // namespace engine::detail
