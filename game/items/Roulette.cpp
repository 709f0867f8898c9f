/*
 * Deals the hits of a roulette over rows of potentials and collects the points they win in
 * m_addPoteDic. StartRoulette fills the rows and starts a routine that moves one highlight from
 * row to row, while TapButton strikes whichever row m_rouletteNum names at that moment. The two
 * meet in m_remainNum: an interactive tap lowers it, and the routine ends and calls the action
 * once it reaches zero. StartRouletteRand, and StartRoulette when highlights are lacking, go
 * through TapButton as well, but on random rows and without effects.
 */
#include "game/items/Roulette.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/HubLinks.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/util/GameUtility.h"

namespace {
void PlaySE(AudioManager::ID_SE _id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(glm::vec3(0.0f), _id, 1.0f, 0.5f);
}

// A key without a Japanese label is shown as the key itself.
std::string LabelOf(const std::string& _key) {
    const std::string* label = Item::m_potentioalJapanese.Find(_key);
    return label ? *label : _key;
}
} // namespace

void Roulette::Start() {
    CaptureRowPositions();
}

// Records the resting height of each row before the highlight is moved. A missing image still gets
// an entry of 0, so the index stays equal to the row.
void Roulette::CaptureRowPositions() {
    m_yellowPosYArr.clear();
    for (const auto& bg : m_yellowBGs)
        m_yellowPosYArr.push_back(bg ? bg->transform()->localPosition().y : 0.0f);
}

void Roulette::Init() {
    for (engine::ui::Text* t : {m_remainText.Get(), m_rouletteStrText.Get(), m_roulettePointText.Get(),
                                m_addStrText.Get(), m_addPointText.Get()})
        if (t) t->text.clear();
    m_decideIdx = -1;
    if (m_rouletteStrText) m_rouletteStrText->gameObject()->SetActive(true);
    if (m_roulettePointText) m_roulettePointText->gameObject()->SetActive(true);
}

int Roulette::ValidImageCount() const {
    return static_cast<int>(
        std::count_if(m_yellowBGs.begin(), m_yellowBGs.end(), [](const auto& bg) { return bool(bg); }));
}

void Roulette::SetYellowBGsActive(bool _active) {
    for (const auto& bg : m_yellowBGs)
        if (bg) bg->SetActive(_active);
}

// Both lists grow together, so one row index addresses the key and its remaining points.
void Roulette::AppendRows(const Item::PotentialDic& _dic) {
    for (const auto& [key, value] : _dic) {
        m_rouletteStrList.push_back(key);
        m_roulettePointList.push_back(value);
    }
}

void Roulette::StartRoulette(std::function<void(int)> _action, int _num, float _time,
                             const Item::PotentialDic& _dic, int _hitNum) {
    // A roulette started in the frame its pop-up was made has not had its start step yet; the
    // highlights still stand where the template put them.
    if (m_yellowPosYArr.empty()) CaptureRowPositions();
    if (ValidImageCount() < _num || static_cast<int>(m_yellowPosYArr.size()) < _num) {
        // The highlight could never reach every row. The craft waits for the action, so deal the hits
        // silently and report rather than leave it waiting for ever.
        engine::Log::Warn("max超えてるStartRouletteCol max = " + std::to_string(_num));
        // On this path the action is called before StartRoulette returns, and no step routine is
        // started.
        SetYellowBGsActive(false);
        AppendRows(_dic);
        m_decideIdx = engine::Random::Range(0, std::max(_num, 1));
        for (int i = 0; i < _hitNum && _num > 0; ++i) {
            // TapButton refuses to strike at zero and does not count down when silent, so the loop
            // sets the remaining hits itself: 3, 2, 1 for three hits.
            m_remainNum = _hitNum - i;
            m_rouletteNum = engine::Random::Range(0, _num);
            TapButton(false);
        }
        m_remainNum = 0;
        if (_action) _action(m_decideIdx);
        return;
    }
    m_stepRoutine = StartCoroutine(StartRouletteCol(std::move(_action), _num, _time, _hitNum));
    AppendRows(_dic);
    if (m_rouletteStrText) m_rouletteStrText->text = CreateBRstr(m_rouletteStrList);
    if (m_roulettePointText) m_roulettePointText->text = CreateBRstr(m_roulettePointList);
}

// Lights only the first yellow image and moves it to the recorded height of the current row, which
// is why the other images are switched off first. The decided index is drawn at the start and does
// not depend on the taps.
engine::Routine Roulette::StartRouletteCol(std::function<void(int)> _action, int _num, float _time,
                                           int _hitNum) {
    SetYellowBGsActive(false);
    m_decideIdx = engine::Random::Range(0, std::max(_num, 1));
    m_remainNum = _hitNum;
    if (m_remainText) m_remainText->text = std::to_string(_hitNum);
    co_await GameUtility::WaitForSecondsByDelta(START_WAIT);

    engine::GameObject* highlight = m_yellowBGs.empty() ? nullptr : m_yellowBGs.front().Get();
    if (highlight) highlight->SetActive(true);
    // With no hits or no rows nobody could tap the count down, so the action is called at once and
    // the loop never starts.
    if (m_remainNum <= 0 || _num <= 0) {
        if (highlight) highlight->SetActive(false);
        if (_action) _action(m_decideIdx);
        co_return;
    }
    m_rouletteNum = 0;
    while (m_remainNum > 0) {
        // The row is advanced after the wait and wrapped here without another pause, so a tap
        // during the wait strikes the row that is lit. Three rows run 0, 1, 2, 0.
        if (m_rouletteNum >= _num) m_rouletteNum = 0;
        highlight = m_yellowBGs.front().Get();
        if (highlight) {
            glm::vec3 p = highlight->transform()->localPosition();
            p.y = m_yellowPosYArr[static_cast<size_t>(m_rouletteNum)];
            highlight->transform()->SetLocalPosition(p);
        }
        PlaySE(AudioManager::ID_SE::PO);
        co_await GameUtility::WaitForSecondsByDelta(_time);
        ++m_rouletteNum;
    }
    if (engine::GameObject* h = m_yellowBGs.front().Get()) h->SetActive(false);
    // The count is checked between steps only, so after the last tap the action can come up to
    // _time seconds later.
    if (_action) _action(m_decideIdx);
}

// A roulette without any images skips the image check altogether; one that has images but too few
// of them returns before any rows are added.
void Roulette::StartRouletteRand(int _num, const Item::PotentialDic& _dic, int _hitNum) {
    if (!m_yellowBGs.empty()) {
        SetYellowBGsActive(false);
        if (ValidImageCount() < _num) {
            engine::Log::Warn("max超えてるStartRouletteCol max = " + std::to_string(_num));
            return;
        }
    }
    AppendRows(_dic);
    if (_num <= 0) return;
    for (int i = 0; i < _hitNum; ++i) {
        m_remainNum = _hitNum - i;
        m_rouletteNum = engine::Random::Range(0, _num);
        TapButton(false);
    }
}

// With _isEffect the hit plays its sound, counts down and shows its gain; without it only the
// points move and the caller keeps the count.
void Roulette::TapButton(bool _isEffect) {
    if (m_remainNum <= 0) return;
    const int row = m_rouletteNum;
    if (_isEffect) {
        PlaySE(AudioManager::ID_SE::KANKAN_SEKIBAN);
        if (engine::Transform* canvas = HubLinks::MainCanvas()) {
            const float x = engine::Random::Range(-0.5f, 0.5f);
            const float y = engine::Random::Range(-0.5f, 0.5f);
            EffectManager::PlayEffectNew(canvas->gameObject(), EffectManager::PARTICLE::KAN_HIT,
                                         glm::vec3(x, y + 2.0f, 0.0f), std::nullopt, true);
        }
        engine::Log::Info("roulettenum = " + std::to_string(row));
        --m_remainNum;
        if (m_remainText) m_remainText->text = std::to_string(m_remainNum);
    }
    // Checked after the countdown, so an interactive hit outside the rows is used up without gain.
    if (row < 0 || row >= static_cast<int>(m_roulettePointList.size())) return;

    int& points = m_roulettePointList[static_cast<size_t>(row)];
    int gain = 0;
    // Red and the PORO motion stand for a hit on an emptied row, which still costs a hit and shows
    // +0; a gain replaces them below.
    engine::Color color(1.0f, 0.0f, 0.0f, 1.0f);
    PopText::POPTEXT_TYPE motion = PopText::POPTEXT_TYPE::PORO;
    float time = 0.4f;
    if (points > 0) {
        // A row of 12 points yields 5, 5, 2 and then nothing. What leaves the row is added to the
        // gains, so the sum of both stays the same.
        gain = std::min(points, MAX_GAIN);
        points -= gain;
        if (m_roulettePointText) m_roulettePointText->text = CreateBRstr(m_roulettePointList);
        const std::string& key = m_rouletteStrList[static_cast<size_t>(row)];
        const int* had = m_addPoteDic.Find(key);
        // Repeated hits on a key add up: 5 already won and a gain of 2 store 7.
        m_addPoteDic.Set(key, (had ? *had : 0) + gain);
        if (m_addStrText && m_addPointText)
            SetTextByDic(m_addStrText.Get(), m_addPointText.Get(), m_addPoteDic);
        color = engine::Color(1.0f, 1.0f, 0.0f, 1.0f);
        motion = PopText::POPTEXT_TYPE::PYON;
        time = 0.5f;
    }
    // Points and gains are settled by now; the rest is display, which a silent hit leaves out.
    if (!_isEffect) return;
    if (row < static_cast<int>(m_yellowBGs.size()) && m_yellowBGs[static_cast<size_t>(row)])
        GameUtility::Show3DText(std::string("+").append(std::to_string(gain)),
                                m_yellowBGs[static_cast<size_t>(row)]->transform()->position(), time, motion,
                                color, 0.7f, false, 80);
    if (row < static_cast<int>(m_redBGs.size()) && m_redBGs[static_cast<size_t>(row)]) {
        engine::Ref<engine::GameObject> flash = m_redBGs[static_cast<size_t>(row)];
        flash->SetActive(true);
        // The row number in the name keeps the timers of different rows apart. The captured
        // reference lets the callback find the flash gone if the pop-up closes within 0.8 seconds.
        Invoke("HideFlash" + std::to_string(row), 0.8f, [flash] {
            if (flash) flash->SetActive(false);
        });
    }
}

void Roulette::ShowButtons() {
    for (engine::GameObject* obj : {m_addStrPlate.Get(), m_inputButtonObj.Get()})
        if (obj) {
            obj->SetActive(true);
            GameUtility::Boyon(obj, 0.3f, 1.1f, 1.0f);
        }
}

void Roulette::HideButtons() {
    for (engine::GameObject* obj : {m_addStrPlate.Get(), m_inputButtonObj.Get()})
        if (obj) GameUtility::Shun(obj, 0.2f, 0.0f, true);
}

// Labels and values are written in one pass with one line each, so the two text columns line up
// row by row.
void Roulette::SetTextByDic(engine::ui::Text* _strText, engine::ui::Text* _valueText,
                            const Item::PotentialDic& _dic) {
    std::string labels, values;
    for (const auto& [key, value] : _dic) {
        labels += LabelOf(key) + "\n";
        values += std::to_string(value) + "\n";
    }
    if (_strText) _strText->text = labels;
    if (_valueText) _valueText->text = values;
}

std::string Roulette::CreateBRstr(const std::vector<std::string>& _list) {
    std::string text;
    for (const auto& s : _list)
        text += LabelOf(s) + "\n";
    return text;
}

std::string Roulette::CreateBRstr(const std::vector<int>& _list) {
    std::string text;
    for (int v : _list)
        text += std::to_string(v) + "\n";
    return text;
}
