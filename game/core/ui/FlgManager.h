#pragma once
// Once-per-launch flags: a name reads as new once per app process and is never saved.
#include <map>
#include <string>

class FlgManager {
public:
    // True the first time a name is given in this process (the name is then recorded).
    static bool InputFlg(const std::string& _flgName);

    static std::map<std::string, bool> s_commonFlg;
};
