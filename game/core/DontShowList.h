#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Editor list of objects; nothing reads it.
class DontShowList : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> m_dontShowList;
};
