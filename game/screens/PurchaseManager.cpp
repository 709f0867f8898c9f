/*
 * Holds the player's wallet in memory and moves it between the save, the backend and the shop. A
 * wallet arrives through CreatePurchaseInfo, fed from the save or from a backend answer; until
 * then m_purchaseInfo is empty and changes are refused. Shop purchases and video rewards both end
 * in UpdatePurchaseInfo, which checks the gems, clamps the field, writes the save and then
 * uploads. A purchase runs from OnClick_purchase through a question to Purchase_Popup, which
 * checks the connection, the gems and the cat limit once the player has agreed. A video reward
 * waits for the first load, so that there is a wallet to add to.
 */
#include "game/screens/PurchaseManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/Network.h"

// The writer and the reader share these keys, so changing one makes that field of existing wallet
// strings read as 0. ReadPart looks for a key as plain text, so no key may be contained in
// another.
const std::map<PurchaseManager::PURCHASE_INFO, std::string> PurchaseManager::INFO_KEY = {
    {PURCHASE_INFO::NUM_STONE_VIDEO, "Video="},
    {PURCHASE_INFO::NUM_STONE_PURCHASE, "Purchase="},
    {PURCHASE_INFO::GEM_NUM, "Gem="},
    {PURCHASE_INFO::CAT_NUM, "Cat="},
};

// Purchase_Popup adds the amount to the field and takes the price in one update. The question is
// the tail of a sentence that OnClick_purchase starts with the price. The cat limit is tested
// there by item id, so a new cat item needs its own test as well as a row here.
const std::map<PurchaseManager::ID_PURCHASE_ITEM, PurchaseManager::ShopItem> PurchaseManager::SHOP_ITEMS = {
    {ID_PURCHASE_ITEM::STONE_10,
     {.price = 500,
      .field = PURCHASE_INFO::NUM_STONE_PURCHASE,
      .amount = 10,
      .question = "石板10個追加しますか？"}},
    {ID_PURCHASE_ITEM::STONE_40,
     {.price = 1500,
      .field = PURCHASE_INFO::NUM_STONE_PURCHASE,
      .amount = 40,
      .question = "石板40個追加しますか？"}},
    {ID_PURCHASE_ITEM::CAT_1,
     {.price = 1500, .field = PURCHASE_INFO::CAT_NUM, .amount = 1, .question = "猫1匹追加しますか？"}},
    {ID_PURCHASE_ITEM::CAT_3,
     {.price = 3000, .field = PURCHASE_INFO::CAT_NUM, .amount = 3, .question = "猫3匹追加しますか？"}},
};

namespace {
// Video and bought tablets both fall to the default, and each count has the whole MAX_STONE to
// itself, so their sum can reach 1999998.
int MaxOf(PurchaseManager::PURCHASE_INFO _id) {
    switch (_id) {
    case PurchaseManager::PURCHASE_INFO::GEM_NUM:
        return PurchaseManager::MAX_GEM;
    case PurchaseManager::PURCHASE_INFO::CAT_NUM:
        return PurchaseManager::MAX_CAT;
    default:
        return PurchaseManager::MAX_STONE;
    }
}

// Points into the caller's record, so writing through the result changes that record. An id
// without a case gives null.
int* FieldOf(PurchaseManager::PurchaseInfo& _info, PurchaseManager::PURCHASE_INFO _id) {
    switch (_id) {
    case PurchaseManager::PURCHASE_INFO::NUM_STONE_VIDEO:
        return &_info.openStoneNum_video;
    case PurchaseManager::PURCHASE_INFO::NUM_STONE_PURCHASE:
        return &_info.openStoneNum_purchase;
    case PurchaseManager::PURCHASE_INFO::GEM_NUM:
        return &_info.gem_num;
    case PurchaseManager::PURCHASE_INFO::CAT_NUM:
        return &_info.cat_num;
    }
    return nullptr;
}

// The value of one part, clamped into 0..max; nullopt when the part is absent, open or no integer.
std::optional<int> ReadPart(std::string_view _str, std::string_view _key, int _max) {
    const size_t at = _str.find(_key);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = _str.substr(at + _key.size());
    const size_t end = rest.find('@');
    // A part without its closing '@' is dropped whole: in a string cut off at "Gem=12" the real
    // number might have been longer.
    if (end == std::string_view::npos) return std::nullopt;
    rest = rest.substr(0, end);
    if (rest.empty()) return std::nullopt;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the whole part, so "12x" is rejected rather than read as 12.
    if (ptr != rest.data() + rest.size()) return std::nullopt;
    // A number too large for long long still counts as an integer and goes to the nearer bound: 0
    // when it starts with a minus, otherwise the maximum.
    if (ec == std::errc::result_out_of_range) return rest[0] == '-' ? 0 : _max;
    if (ec != std::errc()) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, 0, _max));
}

// The PopupAction wrapper gives the two branches of the conditional a common type, which a lambda
// and nullptr lack.
void ShowOneButton(const std::string& _text, bool _okSound = false) {
    GameUtility::ShowPopup(
        _text, "",
        _okSound ? GameUtility::PopupAction([] { AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK); })
                 : nullptr,
        nullptr, true);
}

bool IsOffline() {
    return Network::GetNetworkState() == Network::MODE_ONLINE::OFFLINE;
}
} // namespace

// ---- The wallet string ----

std::string PurchaseManager::CreatePurchaseString(const PurchaseInfo& _info) {
    // The last part is closed with WORD_BREAK too, because ReadPart needs it. 0 video tablets, 10
    // bought, 100 gems and 2 cats give "Video=0@Purchase=10@Gem=100@Cat=2@".
    return INFO_KEY.at(PURCHASE_INFO::NUM_STONE_VIDEO) + std::to_string(_info.openStoneNum_video) +
           WORD_BREAK + INFO_KEY.at(PURCHASE_INFO::NUM_STONE_PURCHASE) +
           std::to_string(_info.openStoneNum_purchase) + WORD_BREAK + INFO_KEY.at(PURCHASE_INFO::GEM_NUM) +
           std::to_string(_info.gem_num) + WORD_BREAK + INFO_KEY.at(PURCHASE_INFO::CAT_NUM) +
           std::to_string(_info.cat_num) + WORD_BREAK;
}

// Parts are found by key, so their order does not matter, and one that is missing or unreadable
// stays 0. The result of FieldOf is used without a null test: a key added to INFO_KEY needs a case
// there.
PurchaseManager::PurchaseInfo PurchaseManager::ParsePurchaseString(const std::string& _purchaseStr) {
    PurchaseInfo info;
    for (const auto& [id, key] : INFO_KEY)
        if (std::optional<int> value = ReadPart(_purchaseStr, key, MaxOf(id))) *FieldOf(info, id) = *value;
    return info;
}

bool PurchaseManager::CreatePurchaseInfo(const std::string& _purchaseStr) {
    // Set before the empty test, so the wallet counts as loaded even when this returns false.
    // EnsurePurchaseInfo relies on that when it dereferences the record after reading an empty
    // save.
    m_purchaseInfo = PurchaseInfo{};
    if (_purchaseStr.empty()) {
        engine::Log::Info("課金情報strが空でしたので情報作れませんでした");
        return false;
    }
    m_purchaseInfo = ParsePurchaseString(_purchaseStr);
    WriteGemText();
    return true;
}

void PurchaseManager::CreatePurchaseInfoFromSave() {
    CreatePurchaseInfo(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO));
}

// The reference points into m_purchaseInfo, so later changes to the wallet show through it.
const PurchaseManager::PurchaseInfo& PurchaseManager::EnsurePurchaseInfo() {
    if (!m_purchaseInfo) {
        engine::Log::Info("課金情報が未取得なのでセーブから読みます");
        CreatePurchaseInfoFromSave();
    }
    return *m_purchaseInfo;
}

// Does not load the wallet, unlike EnsurePurchaseInfo.
int PurchaseManager::GetStoneNumSum() const {
    if (!m_purchaseInfo) {
        engine::Log::Info("error: 課金情報取れていなかった");
        return 0;
    }
    return m_purchaseInfo->openStoneNum_purchase + m_purchaseInfo->openStoneNum_video;
}

void PurchaseManager::WriteGemText() const {
    if (!m_purchaseInfo) return;
    const std::string gems = std::to_string(m_purchaseInfo->gem_num);
    // The wallet also runs on its own, without the main scene's texts (its unit tests).
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub) hub->m_text_gem->text = gems;
    if (m_shopGemText) m_shopGemText->text = gems;
}

bool PurchaseManager::UpdatePurchaseInfo(PURCHASE_INFO _INFO_ID, int _addVal, int _useGem) {
    if (!m_purchaseInfo) {
        engine::Log::Info("課金情報取得してないです");
        return false;
    }
    PurchaseInfo& info = *m_purchaseInfo;
    // Tested before anything changes, so a refused purchase leaves the field, the save and the
    // backend as they were.
    if (_useGem >= 1 && info.gem_num < _useGem) {
        engine::Log::Warn("ジェムが足りないので使えません");
        return false;
    }
    // The sum is made in long long, as 999999990 gems plus 2000000000 would overflow an int before
    // the clamp could bring it down to MAX_GEM.
    if (int* field = FieldOf(info, _INFO_ID))
        *field = static_cast<int>(
            std::clamp<long long>(static_cast<long long>(*field) + _addVal, 0, MaxOf(_INFO_ID)));
    if (_useGem >= 1) info.gem_num -= _useGem;
    const std::string text = CreatePurchaseString(info);
    // The save first: it holds the change even when the upload fails.
    SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, text);
    // No callback is passed, so the true returned below means that the change was made and saved
    // here, not that the upload arrived.
    Network::SendUserData(-1.0f, -1, std::nullopt, text);
    return true;
}

engine::Routine PurchaseManager::GetPurchaseInfoFromSearverCol() {
    if (IsGettedPurchaseInfo()) co_return;
    engine::Log::Info("課金情報取得要求");
    // Cleared before the request, or an answer left from an earlier one would end the wait at
    // once.
    Network::tmp_purchaseInfo.reset();
    Network::GetPurchaseStr();
    float waited = 0.0f;
    // Three things end the wait: an answer, a wallet loaded by other code, or LOAD_TIMEOUT.
    // Whichever it is, the routine finishes with a wallet loaded.
    while (!Network::tmp_purchaseInfo && !IsGettedPurchaseInfo() && waited < LOAD_TIMEOUT) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime;
    }
    engine::Log::Info("課金情報取得完了");
    const std::string answer = Network::tmp_purchaseInfo.value_or(std::string());
    Network::tmp_purchaseInfo.reset();
    if (IsGettedPurchaseInfo()) {
        // Loaded meanwhile (a run started, an upload took the backend copy): that wallet counts.
        co_return;
    }
    const std::string saved = SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO);
    // The new-user answer must not replace a wallet already in the save; it becomes the wallet
    // only when the save has none.
    if (answer == Network::NEW_USER_PURCHASE_STR) {
        if (!saved.empty()) {
            CreatePurchaseInfo(saved);
        } else {
            CreatePurchaseInfo(answer);
            SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, answer);
        }
    } else if (!answer.empty()) {
        CreatePurchaseInfo(answer);
        SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, answer);
    } else {
        if (waited >= LOAD_TIMEOUT)
            engine::Log::PlatformWarn("net: no wallet answer in time; using the saved one");
        // An empty answer and a timeout both end here, and nothing is written to the save. With an
        // empty save the wallet starts at zero.
        CreatePurchaseInfo(saved);
    }
}

// ---- The shop ----

bool PurchaseManager::CanSubGems(ID_PURCHASE_ITEM _purchaseID, int& _needGems) const {
    const auto it = SHOP_ITEMS.find(_purchaseID);
    _needGems = it == SHOP_ITEMS.end() ? 0 : it->second.price;
    return m_purchaseInfo && m_purchaseInfo->gem_num >= _needGems;
}

void PurchaseManager::OnClick_purchase(int _num) {
    if (IsOffline()) {
        AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
        ShowOneButton(TEXT_OFFLINE);
        return;
    }
    const auto id = static_cast<ID_PURCHASE_ITEM>(_num);
    const auto it = SHOP_ITEMS.find(id);
    if (it == SHOP_ITEMS.end()) {
        // Skips the question: Purchase_Popup has no row for this id either and buys nothing.
        Purchase_Popup(_num);
        return;
    }
    int price = 0;
    CanSubGems(id, price);
    const std::string question = "ジェム" + std::to_string(price) + "個を使用して" + it->second.question;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    // The answer comes later, so the callback tests this reference before using the wallet.
    engine::Ref<PurchaseManager> self = this;
    GameUtility::ShowPopup(
        question, "",
        [self, _num] {
            if (self) self->Purchase_Popup(_num);
        },
        [] { AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL); });
}

void PurchaseManager::Purchase_Popup(int _num) {
    if (IsOffline()) {
        AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
        ShowOneButton(TEXT_OFFLINE);
        return;
    }
    const auto id = static_cast<ID_PURCHASE_ITEM>(_num);
    int price = 0;
    // The balance is tested only after the player agrees, so the question also appears when there
    // are too few gems.
    if (!CanSubGems(id, price)) {
        AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
        ShowOneButton("ジェムが不足しています。", true);
        return;
    }
    const int cats = m_purchaseInfo ? m_purchaseInfo->cat_num : 0;
    // Refuses the purchase whole, since the clamp in UpdatePurchaseInfo would take the full price
    // for fewer cats. With 12 cats CAT_3 gives 15 and passes; with 13 it would give 16 and is
    // refused.
    if ((id == ID_PURCHASE_ITEM::CAT_1 && cats + 1 > MAX_CAT) ||
        (id == ID_PURCHASE_ITEM::CAT_3 && cats + 3 > MAX_CAT)) {
        AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
        ShowOneButton("申し訳ございません。\n猫は15匹までしか飼えません");
        return;
    }
    const auto it = SHOP_ITEMS.find(id);
    if (it == SHOP_ITEMS.end()) {
        engine::Log::Info("知らないアイテムIDです" + std::to_string(_num));
        return;
    }
    if (!UpdatePurchaseInfo(it->second.field, it->second.amount, it->second.price)) return;
    // UpdatePurchaseInfo leaves the gem texts alone, so they are rewritten here after the price is
    // taken.
    WriteGemText();
    AudioManager::PlayScreenSE(AudioManager::ID_SE::REGI);
}

// ---- Tablet from a rewarded video ----

void PurchaseManager::OnClick_video() {
    engine::Log::Info("video再生おされた");
    if (IsOffline()) {
        AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
        ShowOneButton(TEXT_OFFLINE);
        return;
    }
    engine::IRewardedVideo& video = *engine::Services::Get().rewardedVideo;
    // The tap is only logged when no video is loaded; no pop-up is shown.
    if (!video.IsReady()) {
        engine::Log::Info("リワード動画のロードがされていなかった");
        return;
    }
    engine::Ref<PurchaseManager> self = this;
    video.Show(
        [self] {
            if (self) self->Comp_video();
        },
        nullptr);
}

void PurchaseManager::Comp_video() {
    engine::Log::Info("視聴完了イベント");
    StartCoroutine(CompVideoCol());
}

engine::Routine PurchaseManager::CompVideoCol() {
    // UpdatePurchaseInfo refuses while no wallet is loaded, which would lose the reward. This
    // returns at once if one is, and otherwise waits for the backend or falls back to the save.
    co_await GetPurchaseInfoFromSearverCol();
    UpdatePurchaseInfo(PURCHASE_INFO::NUM_STONE_VIDEO, 1, 0);
    // The open sword list shows the new tablet at once; one video per opening.
    GameOverScene* screen = GameCommonManager::GetInstance()->m_gameOverLayer->GetComponent<GameOverScene>();
    if (WeaponListLayer* list = screen->m_weaponList.Get(); list->m_isOpen) {
        list->OpenStone(1, true);
        list->CloseVideoButton();
    }
}
