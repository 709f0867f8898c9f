#pragma once
// Layouts of the next-day screen and the ending screen, with their references wired.
#include "engine/ui/Node.h"

namespace content {

void BuildNextDayInfoLayer(const engine::ui::Node& _canvas);
void BuildEndingLayer(const engine::ui::Node& _canvas);

} // namespace content
