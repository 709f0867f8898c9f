#pragma once
// The spinning mark shown while a backend request is in flight.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class LoadingMarkManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_loadingMark;

protected:
    void Update() override;
};
