#pragma once
// One word tile of the legend word game. It has no motion of its own: the layer moves it, and its
// pointer events go to the layer through the callbacks the layer binds when it makes the tile.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

class WordObj : public engine::Component,
                public engine::ui::IPointerDownHandler,
                public engine::ui::IDragHandler,
                public engine::ui::IPointerUpHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& _e) override;
    void OnDrag(engine::ui::PointerEventData& _e) override;
    void OnPointerUp(engine::ui::PointerEventData& _e) override;

    // The word, as the tile shows it.
    const std::string& Word() const;
    void SetWord(const std::string& _word);

    engine::Ref<engine::ui::Text> m_wordText;
    // Shown while the tile sits in a slot.
    engine::Ref<engine::GameObject> m_redImage;

    std::function<void(WordObj*)> m_onDown;
    std::function<void(const engine::ui::PointerEventData&)> m_onDrag;
    std::function<void()> m_onUp;
};
