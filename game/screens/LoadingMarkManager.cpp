/*
 * Polls Network on every update and, while requests are in flight, shows the mark and turns it 2
 * degrees per call, so its speed follows the frame rate.
 */
#include "game/screens/LoadingMarkManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"
#include "game/screens/Network.h"

void LoadingMarkManager::Update() {
    // Offline: the mark keeps whatever it shows.
    if (Network::GetNetworkState() == Network::MODE_ONLINE::OFFLINE) return;
    // Asked only while online, which keeps IsWaitingNetwork from logging its offline message on
    // every frame.
    if (Network::IsWaitingNetwork()) {
        m_loadingMark->SetActive(true);
        engine::Transform* t = m_loadingMark->transform();
        t->SetLocalRotation(t->localRotation() *
                            glm::angleAxis(glm::radians(-2.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    } else if (m_loadingMark->activeSelf()) {
        m_loadingMark->SetActive(false);
    }
}
