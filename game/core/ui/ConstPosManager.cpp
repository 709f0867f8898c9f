/*
 * Gives out anchor positions by slot id and records which object holds each slot. SetUsing takes a
 * free slot and starts a timer that ends in ResetUsing. Holders are reached through m_usingList,
 * which first grows the list to the length of POS_LIST.
 */
#include "game/core/ui/ConstPosManager.h"

#include <string>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace {
engine::Ref<ConstPosManager> s_instance;
ENGINE_RESET_STATICS([] { s_instance.Reset(); });
} // namespace

ConstPosManager* ConstPosManager::Instance() {
    // Searches the scene only while no live instance is known, and keeps what it finds.
    if (!s_instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (scene) s_instance = scene->FindObjectOfType<ConstPosManager>(true);
    }
    return s_instance.Get();
}

void ConstPosManager::Awake() {
    s_instance = this;
}

void ConstPosManager::Start() {
    // Keeps a notice placed before the first frame.
    m_using.resize(POS_LIST.size());
}

std::vector<engine::Ref<engine::GameObject>>& ConstPosManager::m_usingList() {
    // A notice asked for before the first frame still finds its slots.
    if (m_using.size() < POS_LIST.size()) m_using.resize(POS_LIST.size());
    return m_using;
}

engine::GameObject* ConstPosManager::GetPosObj(int _posIdx) const {
    if (!ValidID(_posIdx)) {
        engine::Log::Warn("ConstPosManager: 範囲外のconst idです " + std::to_string(_posIdx));
        return nullptr;
    }
    return POS_LIST[static_cast<size_t>(_posIdx)].Get();
}

// A bad id or an unset anchor gives the origin, which callers cannot tell from an anchor placed
// there.
glm::vec3 ConstPosManager::GetPos(int _posIdx) const {
    engine::GameObject* anchor = GetPosObj(_posIdx);
    return anchor ? anchor->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 ConstPosManager::GetLocalPos(int _posIdx) const {
    engine::GameObject* anchor = GetPosObj(_posIdx);
    return anchor ? anchor->transform()->localPosition() : glm::vec3(0.0f);
}

bool ConstPosManager::IsEmptyID(int _id) {
    // An id out of range counts as not empty, so nobody takes it for a free slot.
    if (!ValidID(_id)) return false;
    return !m_usingList()[static_cast<size_t>(_id)];
}

void ConstPosManager::SetUsing(engine::GameObject* _obj, int _id, float _time) {
    if (!ValidID(_id)) return;
    // The present holder keeps the slot, and no timer is started for the refused object.
    if (!IsEmptyID(_id)) {
        engine::Log::Info("使用中のconst idです" + std::to_string(_id));
        return;
    }
    m_usingList()[static_cast<size_t>(_id)] = _obj;
    // The timer can outlast this component, so the callback holds a Ref and tests it.
    engine::Ref<ConstPosManager> self = this;
    engine::Tweens::NewSequence().AppendInterval(_time).AppendCallback([self, _id] {
        if (self) self->ResetUsing(_id);
    });
}

void ConstPosManager::ResetUsing(int _id) {
    if (!ValidID(_id)) return;
    m_usingList()[static_cast<size_t>(_id)] = nullptr;
}
