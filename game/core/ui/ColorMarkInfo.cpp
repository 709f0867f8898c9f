#include "game/core/ui/ColorMarkInfo.h"

#include "engine/log/Log.h"

void ColorMarkInfo::ShowColorMark(int, int) {
    engine::Log::Info("ColorMarkInfo.ShowColorMark: not built yet");
}
