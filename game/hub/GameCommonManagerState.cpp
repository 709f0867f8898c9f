// The hub's tables, accessors, score and best-sword bookkeeping, music by day, daylight and
// occluder fading.
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CameraCtrl.h"
#include "game/characters/CharaBase.h"
#include "game/characters/FoodManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/ui/CircleGage.h"
#include "game/hub/GameCommonManager.h"
#include "game/hub/HubPort.h"
#include "game/core/util/GameUtility.h"
#include "game/core/save/SaveLoad.h"
#include "game/items/CraftLayer.h"
#include "game/items/ItemLayer.h"
#include "game/screens/ButtonManager.h"
#include "game/screens/OpeningScene.h"
#include "game/world/SkyboxManager.h"

namespace {
// Null until a hub's Awake has registered it and again after that hub is destroyed, so callers of
// GetInstance must expect null.
engine::Ref<GameCommonManager> s_instance;
ENGINE_RESET_STATICS([] { s_instance.Reset(); });

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the rounding mode.
long long RoundHalfToEven(double _value) {
    const double lower = std::floor(_value);
    const double diff = _value - lower;
    long long n = static_cast<long long>(lower);
    // The oddness test is != 0 and not == 1 because % gives -1 for negative odd numbers. For -2.5
    // the floor is -3, the rest 0.5 and -3 % 2 is -1, so n becomes -2, the even neighbour.
    if (diff > 0.5 || (diff == 0.5 && n % 2 != 0)) ++n;
    return n;
}
} // namespace

const std::map<GameCommonManager::DEATH_REASON, std::string> GameCommonManager::DEATH_REASON_STR = {
    {DEATH_REASON::GASHI, "飢え"},
    {DEATH_REASON::DAMAGED, "獣からの傷"},
    {DEATH_REASON::WATER, "溺れた"},
    {DEATH_REASON::GASHI_NIGHT, "就寝中に餓死"},
};

// ReleaseCats draws its index with the number 6 written out, so the length here and that bound
// must change together.
const std::array<std::string, 6> GameCommonManager::CAT_TEMPLATES = {
    "Prefab/FreeAnimal/Cat",       "Prefab/FreeAnimal/Cat_orange", "Prefab/FreeAnimal/Cat_white",
    "Prefab/FreeAnimal/Cat_brown", "Prefab/FreeAnimal/Cat_buchi",  "Prefab/FreeAnimal/Cat_black2",
};

GameCommonManager* GameCommonManager::GetInstance() {
    return s_instance.Get();
}

// The newest hub wins: a second one that wakes takes the place of the first.
void GameCommonManager::RegisterInstance() {
    s_instance = this;
    HubPort::Connect(*this);
}

void GameCommonManager::OnDestroy() {
    // Clears the pointer only if it is still this hub's, so an old hub destroyed after a new one
    // has registered does not wipe the new entry.
    if (s_instance.Get() == this) s_instance.Reset();
}

// Looks the component up on each call and uses Player unchecked; CheckWiring in Awake has made
// sure that it was set.
CharaBase* GameCommonManager::GetPlayer() const {
    return Player->GetComponent<CharaBase>();
}

PlayerController* GameCommonManager::GetPlayerController() const {
    return Player->GetComponent<PlayerController>();
}

CameraCtrl* GameCommonManager::GetMainCameraCtrl() const {
    engine::Camera* cam = GetMainCamera();
    return cam ? cam->GetComponent<CameraCtrl>() : nullptr;
}

OpeningScene* GameCommonManager::GetOpeningLayer() const {
    return m_openingLayer->GetComponent<OpeningScene>();
}

engine::GameObject* GameCommonManager::GetBlockBG(ID_BLOCK_BG _id) const {
    const int idx = static_cast<int>(_id);
    // The enum value is the index itself, so its order must match the slots of m_blockBGs. A value
    // outside the array gives null, as does an empty slot.
    if (idx < 0 || idx >= static_cast<int>(m_blockBGs.size())) return nullptr;
    return m_blockBGs[static_cast<size_t>(idx)].Get();
}

// Stops at 0 once night has come. If TIME_FOR_NIGHT were 100, a passed time of 30 would give 70
// and one of 120 would give 0.
int GameCommonManager::GetTimeForNight() const {
    const int left = TIME_FOR_NIGHT - static_cast<int>(m_passTime);
    return left > 0 ? left : 0;
}

// The day with its passed share as the fraction: day 3 at half of TIME_FOR_NIGHT gives 3.5. Past
// nightfall it stays at the next whole day, here 4, which is also what the division gives exactly
// at nightfall, so the value does not jump.
float GameCommonManager::m_passDayF() const {
    if (m_passTime > static_cast<uint32_t>(TIME_FOR_NIGHT)) return static_cast<float>(m_passDay + 1);
    return static_cast<float>(m_passDay) +
           static_cast<float>(m_passTime) / static_cast<float>(TIME_FOR_NIGHT);
}

void GameCommonManager::AddScore(float _value) {
    m_score += _value;
    m_text_score->text = std::to_string(RoundHalfToEven(static_cast<double>(m_score)));
}

void GameCommonManager::UpdateBestWeaponID(int _weaponID) {
    // Ids of 0 or less mean no sword and leave the best one as it is.
    if (_weaponID <= 0) return;
    const int current = m_weaponScoreWeaponID <= 0 ? 0 : SaveLoad::GetTotalPoint(m_weaponScoreWeaponID);
    // A tie keeps the earlier sword.
    if (current < SaveLoad::GetTotalPoint(_weaponID)) m_weaponScoreWeaponID = _weaponID;
}

std::string GameCommonManager::GetDeathReason() const {
    auto it = DEATH_REASON_STR.find(m_deathReason);
    return it != DEATH_REASON_STR.end() ? it->second : std::string();
}

int GameCommonManager::PlayingBGM() const {
    return m_audioManager->GetPlayBGMID();
}

// The order of the tests is the priority: the boss scene beats everything, then the first day,
// then a food stock of at least 1, and only then the day count.
AudioManager::ID_BGM GameCommonManager::ChooseBGMbyDay() const {
    if (m_nowScene == NOW_SCENE::BOSS) return AudioManager::ID_BGM::BGM9;
    const int d = m_passDay;
    if (d < 2) return AudioManager::ID_BGM::BGM2;
    if (m_foodManager->m_stockNumFloat >= 1.0f) return AudioManager::ID_BGM::BGM7;
    // Integer division makes blocks of three days that take turns: day 2 gives BGM2, days 3 to 5
    // BGM3, days 6 to 8 BGM2 and days 9 to 11 BGM3.
    return (d / 3) % 2 == 0 ? AudioManager::ID_BGM::BGM2 : AudioManager::ID_BGM::BGM3;
}

void GameCommonManager::PlayBGMbyDay(AudioManager::ID_BGM _playID) {
    const AudioManager::ID_BGM id = _playID == AudioManager::ID_BGM::NUM ? ChooseBGMbyDay() : _playID;
    // A track that is already playing runs on; without this, each new day with the same choice
    // would start it over.
    if (static_cast<int>(id) == PlayingBGM()) return;
    const bool quiet = id == AudioManager::ID_BGM::BGM9 || id == AudioManager::ID_BGM::BGM7;
    m_audioManager->PlayBGMwithFadeOut(id, 1.0f, quiet ? 0.15f : 0.5f);
}

void GameCommonManager::AddDayEffect() {
    const std::string day = std::to_string(m_passDay);
    m_text_age->text = day;
    engine::Ref<engine::GameObject> banner = m_ageTextObj;
    // The day is captured as text, so the banner shows the day of this call even if m_passDay
    // moves on within the two seconds. The banner may be gone by then, hence the test.
    engine::Tweens::NewSequence().AppendInterval(2.0f).AppendCallback([banner, day] {
        if (!banner) return;
        if (engine::GameObject* valueObj = banner->Find("Text_value"))
            if (auto* text = valueObj->GetComponent<engine::ui::Text>()) text->text = day;
        banner->SetActive(true);
        GameUtility::ShowCanvasObjAndFadeOut(banner.Get(), 2.0f, "AgeText");
        static const char* const kMorning[] = {"今日も生き延びねば…", "あらたな１日がはじまる",
                                               "今日も一日がんばるぞい!"};
        GameUtility::ShowFlavorText(kMorning[engine::Random::Range(0, 3)], 2.0f);
    });
    m_buttonManager->OnClick_exitHome();
    // The hunger music stays until the player has eaten.
    if (PlayingBGM() != static_cast<int>(AudioManager::ID_BGM::BGM4)) PlayBGMbyDay(AudioManager::ID_BGM::NUM);
}

// Used at run start to put gauge, clock and sky back to morning together; resetting just one of
// them would leave the gauge or the light at odds with m_passTime.
void GameCommonManager::ResetDayLight() {
    m_age_circleGage->Reset();
    m_age_circleGage->SetMax(static_cast<float>(TIME_FOR_NIGHT));
    m_age_circleGage->UpdateValue(0.0f);
    m_passTime = 0;
    m_passTimeOld = 0;
    m_skyBoxManager->ChangeLight(0, true);
    m_isNight = false;
}

void GameCommonManager::OpenItemLayer() {
    GameUtility::DestroyAllPopup();
    m_itemLayer->Open();
}

void GameCommonManager::CloseItemLayer(bool _isCloseBlackBG) {
    GameUtility::DestroyAllPopup();
    m_itemLayer->Close(_isCloseBlackBG);
}

// Unlike the item layer, opening this one leaves open popups alone.
void GameCommonManager::OpenCraftLayer() {
    m_craftLayer->Open();
}

void GameCommonManager::CloseCraftLayer(bool _isResetAll) {
    m_craftLayer->Close(_isResetAll);
}

// Expects a live object: an entry whose object has been destroyed holds null and would match a
// null argument. Both callers here test for null first.
bool GameCommonManager::IsTransObject(const engine::GameObject* _obj) const {
    for (const auto& entry : m_transObjDic)
        if (entry.obj.Get() == _obj) return true;
    return false;
}

void GameCommonManager::TransObject() {
    engine::Camera* cam = GetMainCamera();
    if (!cam) return;
    const glm::vec3 origin = cam->transform()->position();
    const glm::vec3 dir = Player->transform()->position() - origin;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, dir, 100.0f, m_layerMask)) {
        engine::GameObject* obj = hit.gameObject();
        // Objects already faded are filtered out here, so this path does not set m_shaderResetCnt
        // back; a direct AlphaObject call on a faded object does.
        if (obj && !IsTransObject(obj)) AlphaObject(obj);
    }
}

void GameCommonManager::AlphaObject(engine::GameObject* _obj) {
    if (!_obj) return;
    if (IsTransObject(_obj)) {
        // Still touched: the next reset waits.
        m_shaderResetCnt = 0.0f;
        return;
    }
    // Something on the layer that draws nothing has no material to swap.
    auto* renderer = _obj->GetComponent<engine::Renderer>();
    if (!renderer) return;
    // The original material must be stored before the swap, and just once per object. Otherwise
    // the transparent one would be remembered as the original and ResetShader could not bring the
    // old look back.
    m_transObjDic.push_back({_obj, renderer->sharedMaterial()});
    renderer->SetSharedMaterial(m_transMat);
}

// Puts each remembered material back and then empties the list, so the same objects can be faded
// anew. Objects destroyed in the meantime are skipped.
void GameCommonManager::ResetShader() {
    for (auto& entry : m_transObjDic) {
        engine::GameObject* obj = entry.obj.Get();
        if (!obj) continue;
        if (auto* renderer = obj->GetComponent<engine::Renderer>())
            renderer->SetSharedMaterial(entry.material);
    }
    m_transObjDic.clear();
}
