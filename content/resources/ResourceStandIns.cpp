/*
 * Fills the engine's texture and template registries so that preload paths have something behind
 * them. Dedicated content registers first, then the sword pictures and models, then the item
 * icons, and a final sweep over the preload list gives a plain template to what is still missing.
 * The registrations made in this function look the path up first, so an earlier one is kept.
 * Textures are registered as deferred ones, whose painting runs later from a callback.
 */
#include "content/resources/ResourceStandIns.h"

#include <string>

#include "content/enemies/EnemyTemplates.h"
#include "content/items/ItemTemplates.h"
#include "content/world/EndingPictures.h"
#include "content/resources/ItemIcons.h"
#include "content/resources/StandInTemplates.h"
#include "content/resources/SwordPicture.h"
#include "content/ui/CoreServiceContent.h"
#include "content/world/IslandTemplates.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/util/ResourceManager.h"

namespace content {

void RegisterResourceStandIns() {
    RegisterCoreServiceContent(); // pop-up and widget templates that are also preload paths
    RegisterEnemyTemplates();
    RegisterItemTemplates();
    RegisterEndingPictures();
    RegisterIslandTemplates();
    for (int n = 1; n <= GameCommonTables::NUM_HOLY_SWORD; ++n) {
        const std::string tex = ResourceManager::SwordTexturePath(n);
        // The lambdas copy n and tex because they can run after this loop iteration has ended.
        if (!engine::Resources::Exists(tex))
            engine::Resources::RegisterTexture(tex, [n, tex] {
                // Painted when a host first uploads it: the headless host never does.
                return engine::Texture::Deferred(kSwordPictureSize, kSwordPictureSize, tex,
                                                 [n] { return DrawSwordPicture(n); });
            });
        const std::string prefab = ResourceManager::SwordPrefabPath(n);
        if (!engine::Templates::Has(prefab)) engine::Templates::Register(prefab, SwordModelBuilder(n));
    }
    for (const std::string& path : ItemIconPaths())
        if (!engine::Resources::Exists(path))
            engine::Resources::RegisterTexture(path, [path] {
                return engine::Texture::Deferred(kItemIconSize, kItemIconSize, path,
                                                 [path] { return DrawItemIcon(path); });
            });

    // This sweep has to stay last: a plain block registered for a sword path would make the Has
    // check above skip the real model.
    for (const auto& entry : ResourceManager::PreloadList()) {
        if (entry.kind == ResourceManager::RES_KIND::TEMPLATE) {
            if (!engine::Templates::Has(entry.path))
                engine::Templates::Register(entry.path, StandInBuilder(entry.path));
        } else if (!engine::Resources::Exists(entry.path)) {
            // A missing picture is only logged; nothing is registered for the path and the sweep
            // goes on.
            engine::Log::Error("絵のない読み込みパスがあります " + entry.path);
        }
    }
}

} // namespace content
