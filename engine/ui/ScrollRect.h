#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// Scrolls a content rectangle inside a viewport by dragging. The content's size is set by code
// (e.g. rows x row height); dragging moves its anchored position, kept inside the viewport by the
// movement type, with optional inertia after release. Timing uses real time, so it scrolls while
// the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;   // share of speed left after one second
    UIEvent<glm::vec2> onValueChanged; // normalized position

    // 0 = left / bottom, 1 = right / top.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(const glm::vec2& p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    glm::vec2 velocity() const { return m_velocity; }
    void SetVelocity(const glm::vec2& v) { m_velocity = v; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool isDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    void UpdateBounds();
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentAnchoredPosition(glm::vec2 p);
    void SetNormalizedPositionAxis(float value, int axis);
    void NotifyIfMoved();

    Bounds m_viewBounds;
    Bounds m_contentBounds;
    glm::vec2 m_velocity{0.0f};
    bool m_dragging = false;
    glm::vec2 m_pointerStartLocal{0.0f};
    glm::vec2 m_contentStartPosition{0.0f};
    glm::vec2 m_prevPosition{0.0f};
    glm::vec2 m_lastNotified{0.0f};
    bool m_hasLastNotified = false;
};

} // namespace engine::ui
