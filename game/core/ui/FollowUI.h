#pragma once
// Keeps a canvas widget over a 3D object (the heart over the player, the animals' HP bars).
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class FollowUI : public engine::Component {
public:
    void SetCanvas(engine::ui::Canvas* _canvas);
    void SetOffset(float _y) { m_offset = glm::vec3(0.0f, _y, 0.0f); }
    void SetTarget(engine::GameObject* _obj) { m_target = _obj; }
    // Parks the widget off-screen.
    void SetDeactive();
    void UpdateLocal(bool _isSmooth);

    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::RectTransform> canvasRectTfm;
    engine::Ref<engine::ui::Text> m_subRateText;
    engine::Ref<engine::GameObject> m_heartObj;
    float m_rayRange = 100.0f;
    engine::Ref<engine::RectTransform> myRectTfm;
    glm::vec3 m_offset{0.0f};
    glm::vec3 setPos{0.0f};

protected:
    void Start() override;
};
