#pragma once
// The scene's tweens. Advanced once a frame in FramePhase::Tweens; a tween made during a frame starts
// advancing in the next Tweens phase. Owns every tween; handles are weak.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenSystem : public SceneSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    void OnPhase(FramePhase phase, Scene& scene) override;
    // One step with the given game and real frame times (what the Tweens phase does).
    void Advance(float deltaTime, float unscaledDeltaTime);

    void Add(std::shared_ptr<detail::TweenCore> tween);

    // Top-level tweens that are alive (made this frame included, killed ones not).
    int Count() const;
    // Runs fn on every live top-level tween that exists now; tweens made by fn are not visited.
    void ForEach(const std::function<void(detail::TweenCore&)>& fn);
    bool Any(const std::function<bool(const detail::TweenCore&)>& pred) const;

private:
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> m_active;
    std::vector<std::shared_ptr<detail::TweenCore>> m_pending; // made since the last Tweens phase
    bool m_advancing = false;
};

} // namespace engine
