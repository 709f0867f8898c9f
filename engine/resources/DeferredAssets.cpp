/*
 * Keeps two queues of weak references to assets whose content is not made yet, one for textures
 * and one for clips. Textures are drained from the front within a time budget, while clips are
 * handed over all at once. The queues own nothing, so an asset dropped elsewhere is skipped when
 * its turn comes.
 */
#include "engine/resources/DeferredAssets.h"

#include <algorithm>

namespace engine {

namespace {
template <class T> struct Queue { std::deque<std::weak_ptr<T>> entries; };

Queue<Texture>& Textures() {
    static Queue<Texture> q;
    return q;
}

Queue<AudioClip>& Clips() {
    static Queue<AudioClip> q;
    return q;
}

bool Made(const Texture& t) {
    return t.IsPainted();
}
bool Made(const AudioClip& c) {
    return c.IsSynthesised();
}

// Gone, or already made by a read that came first: nothing left to do for it.
template <class T> bool Done(const std::weak_ptr<T>& w) {
    const auto asset = w.lock();
    return !asset || Made(*asset);
}

template <class T> void Push(Queue<T>& q, const std::shared_ptr<T>& asset) {
    if (!asset || Made(*asset)) return;
    // Tests load and drop assets many times over; keep the queue to what is still to do.
    const size_t n = q.entries.size();
    // Sweeps only when the size is a power of two from 256 up, so the full pass stays rare: 512 &
    // 511 is 0, but 300 & 299 is 296.
    if (n >= 256 && (n & (n - 1)) == 0) std::erase_if(q.entries, Done<T>);
    q.entries.push_back(asset);
}

template <class T> int Pending(const Queue<T>& q) {
    // The queue may still hold dropped or already made assets, so its plain size would count too
    // many.
    return static_cast<int>(std::count_if(q.entries.begin(), q.entries.end(),
                                          [](const std::weak_ptr<T>& w) { return !Done(w); }));
}
} // namespace

void DeferredAssets::Add(const std::shared_ptr<Texture>& texture) {
    Push(Textures(), texture);
}

void DeferredAssets::Add(const std::shared_ptr<AudioClip>& clip) {
    Push(Clips(), clip);
}

std::vector<std::shared_ptr<Texture>> DeferredAssets::PaintFor(std::chrono::nanoseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    std::vector<std::shared_ptr<Texture>> painted;
    auto& q = Textures().entries;
    // The clock matters only once something has been painted, so a zero budget still yields one
    // texture. Skipped entries do not count as painted.
    while (!q.empty() && (painted.empty() || Clock::now() < end)) {
        std::shared_ptr<Texture> tex = q.front().lock();
        q.pop_front();
        if (!tex || tex->IsPainted()) continue;
        // Called for its side effect: the read runs the painter.
        tex->pixels();
        painted.push_back(std::move(tex));
    }
    return painted;
}

std::vector<std::shared_ptr<AudioClip>> DeferredAssets::TakeClips() {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const auto& w : Clips().entries)
        if (auto clip = w.lock(); clip && !clip->IsSynthesised()) out.push_back(std::move(clip));
    // The clips leave the queue before they are made, so PendingClips no longer counts them.
    Clips().entries.clear();
    return out;
}

int DeferredAssets::PendingTextures() {
    return Pending(Textures());
}

int DeferredAssets::PendingClips() {
    return Pending(Clips());
}

void DeferredAssets::Clear() {
    Textures().entries.clear();
    Clips().entries.clear();
}

} // namespace engine
