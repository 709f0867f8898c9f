#include "content/ui/ItemScreens.h"

namespace content {

void RegisterCraftResultTemplates() {}

} // namespace content
