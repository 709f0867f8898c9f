#pragma once
// The hammer roulette of a merge: its rows are the material's potentials, each hit moves up to 5
// points of one row into the gains the result receives. Interactive (a highlight steps over the rows
// and a tap strikes) or silent (all hits on random rows at once, without any display).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"

class Roulette : public engine::Component {
public:
    static constexpr int MAX_GAIN = 5;
    static constexpr float START_WAIT = 0.5f;

    // Editor references of the pop-up template; absent on a silent roulette.
    std::vector<engine::Ref<engine::GameObject>> m_yellowBGs;
    std::vector<engine::Ref<engine::GameObject>> m_redBGs;
    engine::Ref<engine::ui::Text> m_remainText;
    engine::Ref<engine::ui::Text> m_rouletteStrText;
    engine::Ref<engine::ui::Text> m_roulettePointText;
    engine::Ref<engine::ui::Text> m_addStrText;
    engine::Ref<engine::ui::Text> m_addPointText;
    engine::Ref<engine::GameObject> m_addStrPlate;
    engine::Ref<engine::GameObject> m_inputButtonObj;

    std::vector<std::string> m_rouletteStrList;
    std::vector<int> m_roulettePointList;
    // Gains by potential key, in the order keys were first hit.
    Item::PotentialDic m_addPoteDic;
    int m_decideIdx = -1;
    std::vector<float> m_yellowPosYArr;
    int m_remainNum = 0;
    int m_rouletteNum = 0;

    void Init();
    // The action gets the decided index when the last hit has landed.
    void StartRoulette(std::function<void(int)> _action, int _num, float _time,
                       const Item::PotentialDic& _dic, int _hitNum);
    void StartRouletteRand(int _num, const Item::PotentialDic& _dic, int _hitNum);
    void TapButton(bool _isEffect);
    const Item::PotentialDic& GetAddDic() const { return m_addPoteDic; }
    void ShowButtons();
    void HideButtons();
    bool IsRunning() const { return m_stepRoutine.IsRunning(); }

    static void SetTextByDic(engine::ui::Text* _strText, engine::ui::Text* _valueText,
                             const Item::PotentialDic& _dic);
    static std::string CreateBRstr(const std::vector<std::string>& _list);
    static std::string CreateBRstr(const std::vector<int>& _list);

protected:
    void Start() override;

private:
    engine::Routine StartRouletteCol(std::function<void(int)> _action, int _num, float _time, int _hitNum);
    void CaptureRowPositions();
    void AppendRows(const Item::PotentialDic& _dic);
    void SetYellowBGsActive(bool _active);
    int ValidImageCount() const;

    engine::RoutineHandle m_stepRoutine;
};
