/*
 * Holds at most four effect slots in timeCnt, with seNum as the running count: PlaySE takes a slot
 * and Update gives it back when its time runs out. Music changes all end in StartTrack, reached at
 * once through PlayBGM or after a fade through the coroutine kept in m_fadeRoutine. PlayBGM,
 * StopBGM and a newer fade request each cancel that coroutine first, so at most one switch is
 * pending. Music needs Awake to have run, since the music source is created there.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/base/HubLinks.h"

// StartTrack indexes this by the ID_BGM value, so the order must match the enum.
const std::array<std::string, static_cast<int>(AudioManager::ID_BGM::NUM)> AudioManager::m_BGMfileName = {
    "bgm_title_shore", "bgm_day_breeze", "bgm_day_jungle",   "bgm_hunger_alarm", "bgm_next_day",
    "bgm_death",       "bgm_day_feast",  "bgm_island_event", "bgm_island_event", "bgm_ending"};

const std::array<std::string, static_cast<int>(AudioManager::ID_SE::NUM)> AudioManager::SE_NAME = {
    "SWING",
    "ATK_SHORT",
    "PUSHUUUN",
    "PLAYER_ATK1",
    "PLAYER_DAMAGE1",
    "HEAVY_ENEMY_ATK",
    "DOG",
    "SUBURI",
    "JUMP",
    "ITEM_GET",
    "CURE",
    "MENU_OK",
    "MENU_CANCEL",
    "KANKAN",
    "PO",
    "OK_SP",
    "PIPIPI",
    "START_OK",
    "HEAL",
    "WIND",
    "HOLY",
    "ELEPHANT_PAOOOON",
    "LION",
    "KANKAN_SEKIBAN",
    "DON",
    "HI_GROWUP",
    "HYUHYUHYUN",
    "PAAAAN",
    "SHUUUUN",
    "PON",
    "KATANA",
    "SLASH",
    "ENEMY_SHUN",
    "BIRD",
    "SWING2",
    "TAIKO_DON",
    "TOKEI",
    "PIYOPIYO",
    "PAGE",
    "KASAKASA",
    "DASH_SUPER",
    "BUSYUN",
    "JIWARE",
    "LION2",
    "MONSTER_CRY",
    "REGI",
    "ADDGEM",
    "BROKEN"};

namespace {
engine::Ref<AudioManager> s_instance;
ENGINE_RESET_STATICS([] { s_instance.Reset(); });

// Guards the index into m_BGMfileName: a cast -1 or NUM itself (10) is refused, 0 to 9 pass.
bool IsTrack(AudioManager::ID_BGM _id) {
    const int i = static_cast<int>(_id);
    return i >= 0 && i < static_cast<int>(AudioManager::ID_BGM::NUM);
}
} // namespace

AudioManager* AudioManager::Instance() {
    if (!s_instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (scene) s_instance = scene->FindObjectOfType<AudioManager>(true);
    }
    return s_instance.Get();
}

void AudioManager::Awake() {
    s_instance = this;
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) {
        engine::Log::Warn("AudioManager: 効果音のAudioSourceがないので追加します");
        audioSource = gameObject()->AddComponent<engine::AudioSource>();
        audioSource->playOnAwake = false;
    }
    audioSourceBGM = gameObject()->AddComponent<engine::AudioSource>();
    audioSourceBGM->playOnAwake = false;
    timeCnt.fill(0.0f);
}

void AudioManager::Update() {
    for (float& t : timeCnt) {
        if (t <= 0.0f) continue;
        t -= engine::Time::deltaTime;
        // Happens once per use of a slot, on the frame its timer runs out; the check above skips
        // it afterwards, which keeps seNum equal to the number of timers above zero. With frames
        // of 0.2 s a slot goes 0.3, 0.1, -0.1 and is freed on the second.
        if (t <= 0.0f) --seNum;
    }
}

void AudioManager::PlaySE(const glm::vec3& /*_pos*/, ID_SE _id, float _pitch, float _volume) {
    const int idx = static_cast<int>(_id);
    // Checked against the filled table, not ID_SE::NUM, because SE is a vector and may be shorter
    // than the enum.
    if (idx < 0 || idx >= static_cast<int>(SE.size())) return;
    // With four slots busy, 4 > 3 holds and the sound is dropped, not queued.
    if (seNum > MAX_PLAY_SE_NUM - 1) return;
    float* slot = nullptr;
    for (float& t : timeCnt)
        if (t <= 0.0f) {
            slot = &t;
            break;
        }
    if (!slot) return;
    *slot = SE_WINDOW;
    ++seNum;
    if (!audioSource) return;
    audioSource->pitch = _pitch;
    audioSource->volume = _volume;
    if (SE[static_cast<size_t>(idx)]) audioSource->PlayOneShot(SE[static_cast<size_t>(idx)], _volume);
}

void AudioManager::PlayBGM(ID_BGM _id, float _pitch, float _volume) {
    if (!IsTrack(_id)) {
        engine::Log::Warn("AudioManager: 範囲外のBGM idです " + std::to_string(static_cast<int>(_id)));
        return;
    }
    // A direct switch outranks a fade-and-switch still waiting.
    CancelPendingSwitch();
    StartTrack(_id, _pitch, _volume);
}

void AudioManager::StartTrack(ID_BGM _id, float _pitch, float _volume) {
    if (!audioSourceBGM) return;
    // A fade still running would keep pulling the new track's volume towards 0.
    engine::Tweens::KillByTarget(audioSourceBGM.Get());
    audioSourceBGM->Stop();
    audioSourceBGM->pitch = _pitch;
    const std::string path = BGM_PATH + m_BGMfileName[static_cast<size_t>(_id)];
    audioSourceBGM->clip =
        engine::Resources::Exists(path) ? engine::Resources::Load<engine::AudioClip>(path) : nullptr;
    if (!audioSourceBGM->clip) engine::Log::Warn("BGMファイルがありません " + path);
    audioSourceBGM->volume = _volume;
    audioSourceBGM->loop = true;
    audioSourceBGM->Play();
    playBGMID = static_cast<int>(_id);
}

void AudioManager::FadeOutBGM(float _time) {
    if (!audioSourceBGM) return;
    engine::Ref<engine::AudioSource> src = audioSourceBGM;
    // One fade at a time: two would both write the volume. SetTarget below is what lets this call
    // and the one in StartTrack find the tween.
    engine::Tweens::KillByTarget(src.Get());
    engine::Tweens::To([src] { return src ? src->volume : 0.0f; },
                       [src](float _v) {
                           if (src) src->volume = _v;
                       },
                       0.0f, _time)
        .SetTarget(src.Get());
}

// playBGMID keeps its value, so GetPlayBGMID does not tell whether music is sounding.
void AudioManager::StopBGM() {
    CancelPendingSwitch();
    if (audioSourceBGM) audioSourceBGM->Stop();
}

void AudioManager::PlayBGMwithFadeOut(ID_BGM _id, float _time, float _volume) {
    if (!IsTrack(_id)) {
        engine::Log::Warn("AudioManager: 範囲外のBGM idです " + std::to_string(static_cast<int>(_id)));
        return;
    }
    // Only the latest request may switch: an earlier one still fading is dropped.
    CancelPendingSwitch();
    m_fadeRoutine = StartCoroutine(PlayBGMwithFadeOutCol(_id, _time, _volume));
}

void AudioManager::CancelPendingSwitch() {
    if (m_fadeRoutine.IsRunning()) StopCoroutine(m_fadeRoutine);
    m_fadeRoutine = {};
}

engine::Routine AudioManager::PlayBGMwithFadeOutCol(ID_BGM _id, float _time, float _volume) {
    // Set ahead of the switch, so GetPlayBGMID names the coming track while the old one fades.
    playBGMID = static_cast<int>(_id);
    FadeOutBGM(_time);
    // Half a second longer than the fade: for _time 1 the old track reaches 0 at 1 s and the new
    // one starts at about 1.5 s.
    co_await engine::Wait(_time + 0.5f);
    // Not PlayBGM, which would cancel the very routine this runs in.
    StartTrack(_id, 1.0f, _volume);
}

void AudioManager::PlayScreenSE(ID_SE _id) {
    AudioManager* audio = Instance();
    if (!audio) return;
    const engine::Transform* canvas = HubLinks::MainCanvas();
    audio->PlaySE(canvas ? canvas->position() : glm::vec3(0.0f), _id, 1.0f, 0.5f);
}
