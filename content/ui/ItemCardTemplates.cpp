#include "content/ui/ItemScreens.h"

namespace content {

void RegisterItemCardTemplates() {}

} // namespace content
