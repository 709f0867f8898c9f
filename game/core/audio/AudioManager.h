#pragma once
// The sound service: effects on one source with a four-slot limiter over 0.3 s of game time, and
// one looping music track on a second source, optionally switched after a fade-out.
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class AudioManager : public engine::Component {
public:
    enum class ID_SE {
        SWING,
        ATK_SHORT,
        PUSHUUUN,
        PLAYER_ATK1,
        PLAYER_DAMAGE1,
        HEAVY_ENEMY_ATK,
        DOG,
        SUBURI,
        JUMP,
        ITEM_GET,
        CURE,
        MENU_OK,
        MENU_CANCEL,
        KANKAN,
        PO,
        OK_SP,
        PIPIPI,
        START_OK,
        HEAL,
        WIND,
        HOLY,
        ELEPHANT_PAOOOON,
        LION,
        KANKAN_SEKIBAN,
        DON,
        HI_GROWUP,
        HYUHYUHYUN,
        PAAAAN,
        SHUUUUN,
        PON,
        KATANA,
        SLASH,
        ENEMY_SHUN,
        BIRD,
        SWING2,
        TAIKO_DON,
        TOKEI,
        PIYOPIYO,
        PAGE,
        KASAKASA,
        DASH_SUPER,
        BUSYUN,
        JIWARE,
        LION2,
        MONSTER_CRY,
        REGI,
        ADDGEM,
        BROKEN,
        NUM
    };
    enum class ID_BGM { BGM1, BGM2, BGM3, BGM4, BGM5, BGM6, BGM7, BGM8, BGM9, BGM10, NUM };

    static constexpr int MAX_PLAY_SE_NUM = 4;
    static constexpr float SE_WINDOW = 0.3f;
    static constexpr const char* BGM_PATH = "Sound/BGM/";
    // One file per ID_BGM; the island event and the boss fight share one.
    static const std::array<std::string, static_cast<int>(ID_BGM::NUM)> m_BGMfileName;
    // Names of the effect clips by ID_SE, for the clip table content/ fills.
    static const std::array<std::string, static_cast<int>(ID_SE::NUM)> SE_NAME;

    // The scene's sound service (the one that woke last), or none.
    static AudioManager* Instance();

    void PlaySE(const glm::vec3& _pos, ID_SE _id, float _pitch, float _volume);
    // A screen's sound (menus, shop, rewards): at the main canvas, pitch 1, volume 0.5.
    static void PlayScreenSE(ID_SE _id);
    void PlayBGM(ID_BGM _id, float _pitch, float _volume);
    void PlayBGMwithFadeOut(ID_BGM _id, float _time, float _volume);
    void FadeOutBGM(float _time);
    void StopBGM();
    int GetPlayBGMID() const { return playBGMID; }

    std::vector<std::shared_ptr<engine::AudioClip>> SE;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> audioSourceBGM;
    int seNum = 0;
    std::array<float, MAX_PLAY_SE_NUM> timeCnt{};
    int playBGMID = INT_MAX;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine PlayBGMwithFadeOutCol(ID_BGM _id, float _time, float _volume);
    void StartTrack(ID_BGM _id, float _pitch, float _volume);
    void CancelPendingSwitch();

    engine::RoutineHandle m_fadeRoutine;
};
