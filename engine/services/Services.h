#pragma once
// The platform services the game calls, swappable by the host. Defaults are the test doubles, so a
// headless run is offline, shows no videos and touches no desktop. Fields are never null.
#include "engine/net/Reachability.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Quit.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/StorePage.h"

#include <memory>

namespace engine {

struct Services {
    std::shared_ptr<IRewardedVideo> rewardedVideo;
    std::shared_ptr<IShareSheet> shareSheet;
    std::shared_ptr<IClipboard> clipboard;
    std::shared_ptr<IScreenCapture> screenCapture;
    std::shared_ptr<IStorePage> storePage;
    std::shared_ptr<IQuit> quit;
    std::shared_ptr<Reachability> reachability;

    static Services& Get();
    // Puts fresh test doubles back (tests call it to undo their swaps).
    static void ResetToDoubles();
    // The test doubles, for set-ups that start from them.
    static Services Doubles();
    // The desktop implementations that need no window; the SDL host then swaps in its clipboard
    // (and the share sheet built on it), screen capture and video overlay.
    static Services Desktop();
};

} // namespace engine
