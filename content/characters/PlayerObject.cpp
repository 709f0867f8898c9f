// The player object: figure, collider, animator and the components with the editor's values.
#include "content/characters/PlayerContent.h"
#include "content/characters/PlayerTuning.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/TextMesh.h"

namespace content {

engine::GameObject* BuildPlayer(engine::Scene& _scene, const glm::vec3& _start) {
    engine::GameObject* player = _scene.CreateGameObject("Player");
    player->tag = "PLAYER";
    player->transform()->SetPosition(_start);
    BuildPlayerModel(_scene, player->transform());
    // Origin at the feet: the capsule stands on it.
    player->AddComponent<engine::CapsuleCollider>(0.5f * kPlayerScale, 2.0f * kPlayerScale, 1,
                                                  glm::vec3(0.0f, kPlayerScale, 0.0f));
    player->AddComponent<engine::Animator>()->SetController(PlayerAnimatorController());

    Apply(PLAYER_STATUS, *player->AddComponent<CharaStatus>());
    CharaBase* body = player->AddComponent<CharaBase>();
    Apply(PLAYER_BODY, *body);
    body->m_charaType = CharaBase::TYPE_CHARA::PLAYER;
    body->m_weaponPos = player->transform()->Find(std::string(bones::kModel) + "/" + bones::kHips + "/" +
                                                  bones::kArmR + "/HandR/" + bones::kWeaponPos)
                            ->gameObject();

    engine::GameObject* score = _scene.CreateGameObject("TotalScoreText", player->transform());
    score->transform()->SetLocalPosition(glm::vec3(0.0f, 2.6f * kPlayerScale, 0.0f));
    auto* text = score->AddComponent<engine::TextMesh>();
    // The held weapon's score, big enough to read over the head.
    text->fontSize = 40;
    text->characterSize = 0.1f;
    text->color = engine::Color(1.0f, 0.9f, 0.35f, 1.0f);
    text->billboard = true;
    body->m_totalScoreText = text;

    Apply(PLAYER_CONTROLLER, *player->AddComponent<PlayerController>());
    return player;
}

} // namespace content
