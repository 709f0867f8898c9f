/*
 * Defines the backend state and, on a reset of statics, returns it to online, idle, and without
 * name or ids.
 */
#include "game/screens/Network.h"

#include "engine/core/Statics.h"

std::string Network::s_userName;
std::string Network::s_userInfo_obj_id;
std::string Network::s_weaponScore_obj_id;
bool Network::s_isOnline = true;
bool Network::s_isNetwork = false;

ENGINE_RESET_STATICS([] {
    Network::s_userName.clear();
    Network::s_userInfo_obj_id.clear();
    Network::s_weaponScore_obj_id.clear();
    Network::s_isOnline = true;
    Network::s_isNetwork = false;
});
