#pragma once
// A timeline of tweens and callbacks. Items sit at start times; intervals only move the end.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { m_ease = Ease::Linear; }

    bool IsSequence() const override { return true; }
    // False (with a log line) when the tween cannot join: already running, nested, killed, or this one.
    bool CanAdopt(const TweenCore& child) const;
    // Items join before the sequence runs and before it is itself placed in another sequence.
    bool Locked() const { return m_advanced || m_killed || m_parent != nullptr; }

    void Append(std::shared_ptr<TweenCore> child);
    void Join(std::shared_ptr<TweenCore> child);
    void Insert(double atTime, std::shared_ptr<TweenCore> child);
    void Prepend(std::shared_ptr<TweenCore> child);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(double atTime, std::function<void()> fn);
    void PrependCallback(std::function<void()> fn);

protected:
    void RenderTo(double previous, double elapsed) override;
    void RewindContent() override;
    void OnKilled(bool fireCallbacks) override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void Add(Item item);
    void Shift(double seconds);
    double ItemLength(TweenCore& child);
    // Local time of loop `loop` (unwrapped, 0..duration) as the items see it: yoyo direction and ease.
    double MapLocal(int loop, double local) const;
    void SplitLoop(double elapsed, int& loop, double& local) const;
    void SetChildIncrements(int loop);
    // Moves the items from local time a to b of one loop; `includeA` fires callbacks sitting exactly at a.
    void Span(double a, double b, bool includeA, unsigned serial);
    void RewindItems();

    std::vector<Item> m_items; // by start time, insertion order among equals
    double m_lastStart = 0.0;
    bool m_rendered = false;
    int m_appliedIncrement = 0;
};

} // namespace engine::detail
