/*
 * Assembles the sets of platform services and holds the one shared by the process. Desktop starts
 * from the doubles and replaces some of them, and Get creates the shared set from doubles on first
 * use.
 */
#include "engine/services/Services.h"

namespace engine {

Services Services::Doubles() {
    Services s;
    s.rewardedVideo = std::make_shared<FakeRewardedVideo>();
    s.shareSheet = std::make_shared<FakeShareSheet>();
    s.clipboard = std::make_shared<MemoryClipboard>();
    s.screenCapture = std::make_shared<FakeScreenCapture>();
    s.storePage = std::make_shared<FakeStorePage>();
    s.quit = std::make_shared<FakeQuit>();
    s.reachability = std::make_shared<FakeReachability>();
    return s;
}

Services Services::Desktop() {
    // The clipboard and screen capture stay doubles here.
    Services s = Doubles();
    s.rewardedVideo = std::make_shared<LocalRewardedVideo>();
    // The sheet keeps this clipboard pointer, so swapping s.clipboard later does not reach it.
    s.shareSheet = std::make_shared<DesktopShareSheet>(s.clipboard);
    s.storePage = std::make_shared<DesktopStorePage>();
    s.quit = std::make_shared<DesktopQuit>();
    // Shared by every caller, so the answer is kept only long enough to cover one burst of checks.
    s.reachability = std::make_shared<BackendReachability>(std::string(), 1.5, 2.0);
    return s;
}

Services& Services::Get() {
    static Services s_services = Doubles();
    return s_services;
}

void Services::ResetToDoubles() {
    // Assigns into the same object, so references from Get stay valid while copied pointers keep
    // the old services.
    Get() = Doubles();
}

} // namespace engine
