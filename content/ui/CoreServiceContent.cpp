/*
 * Registers the pop-up, widget, card, button panel, screen and effect templates, the sound clips
 * and the text tables in one call, which has to run before anything asks for one of them.
 */
#include "content/ui/CoreServiceContent.h"

#include "content/audio/SoundClips.h"
#include "content/effects/EffectTemplates.h"
#include "content/ui/ItemScreens.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/SwordScreens.h"
#include "content/ui/TextTables.h"
#include "content/ui/TitleScreens.h"
#include "content/ui/WidgetTemplates.h"

namespace content {

void RegisterCoreServiceContent() {
    RegisterPopupTemplates();
    RegisterWidgetTemplates();
    RegisterItemCardTemplates();
    RegisterCraftResultTemplates();
    RegisterButtonPanelTemplates();
    RegisterSwordScreenTemplates();
    RegisterRankingTemplates();
    RegisterGameOverTemplates();
    RegisterEffectTemplates();
    RegisterSoundClips();
    RegisterTextTables();
}

} // namespace content
