#pragma once
// Loaded textures and clips whose pixels or samples are still to be made (Texture::Deferred,
// AudioClip::Deferred), oldest first. A host that shows pictures paints a few per frame with the
// time it has to spare, so the screen that first shows a hundred of them finds them ready instead
// of painting them all in its first frame; a read before then still paints just that one. Clips
// are handed over whole: a music loop takes longer to make than a frame has, so a host makes them
// off the main thread. The headless host never asks, so it makes nothing. Main thread only.
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {

class DeferredAssets {
public:
    // Queues an asset that is not made yet; made ones are ignored.
    static void Add(const std::shared_ptr<Texture>& texture);
    static void Add(const std::shared_ptr<AudioClip>& clip);

    // Paints queued textures, oldest first, until `budget` has passed; at least one when any is
    // queued, so a host whose frames are always full still gets there. Returns them for upload.
    static std::vector<std::shared_ptr<Texture>> PaintFor(std::chrono::nanoseconds budget);
    // The queued clips still to be made, leaving none queued.
    static std::vector<std::shared_ptr<AudioClip>> TakeClips();
    // Queued textures, and clips, that are still alive and not made.
    static int PendingTextures();
    static int PendingClips();
    static void Clear();
};

} // namespace engine
