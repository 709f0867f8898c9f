#pragma once
// The backend client's static state: the player's name, the two record ids and the online state.
#include <string>

class Network {
public:
    enum class MODE_ONLINE : int { NONE = 0, ONLINE = 1, OFFLINE = 2 };

    static MODE_ONLINE GetNetworkState() {
        if (!s_isOnline) return MODE_ONLINE::OFFLINE;
        return s_isNetwork ? MODE_ONLINE::ONLINE : MODE_ONLINE::NONE;
    }
    // A request is in flight (only while online).
    static bool IsWaitingNetwork() { return s_isOnline && s_isNetwork; }

    static std::string s_userName;
    static std::string s_userInfo_obj_id;
    static std::string s_weaponScore_obj_id;
    static bool s_isOnline;
    static bool s_isNetwork;
};
