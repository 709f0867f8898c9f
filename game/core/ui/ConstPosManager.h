#pragma once
// The fixed screen slots of notices: one anchor per slot id, and the notice holding each slot.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ConstPosManager : public engine::Component {
public:
    // The scene's slot service (the one that woke last), or none.
    static ConstPosManager* Instance();

    glm::vec3 GetPos(int _posIdx) const;
    glm::vec3 GetLocalPos(int _posIdx) const;
    engine::GameObject* GetPosObj(int _posIdx) const;
    // Holds the slot for _obj for _time seconds (then frees it, whatever it holds by then).
    void SetUsing(engine::GameObject* _obj, int _id, float _time);
    void ResetUsing(int _id);
    bool IsEmptyID(int _id);

    std::vector<engine::Ref<engine::GameObject>>& m_usingList();

    std::vector<engine::Ref<engine::GameObject>> POS_LIST;

protected:
    void Awake() override;
    void Start() override;

private:
    bool ValidID(int _id) const { return _id >= 0 && _id < static_cast<int>(POS_LIST.size()); }

    std::vector<engine::Ref<engine::GameObject>> m_using;
};
