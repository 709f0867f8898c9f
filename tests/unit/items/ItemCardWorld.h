/*
 * Sets an item screen on top of an ItemWorld scene so that tests can read single cards. The
 * constructor fills the resource manager's object and texture maps first, then builds the layer
 * under the canvas, and last finds its ItemLayer and gives it to the hub. After that a test adds
 * items with Carry and looks cards up by index among the children of the content node. The scene
 * belongs to w, so layer and the card pointers are borrowed from it.
 */
#pragma once
// The item service's small scene with the item screen as content lays it out, the card templates
// and every item and sword picture in the resource cache.
#include <string>

#include "content/resources/ItemIcons.h"
#include "content/ui/ItemScreens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/ResourceManager.h"
#include "game/items/ItemLayer.h"
#include "unit/items/ItemWorld.h"

class ItemCardWorld {
public:
    static constexpr const char* kContent = "Canvas/ItemLayer/Panel/ItemScroll/Content";

    ItemCardWorld() {
        ResourceManager* res = w.world.resources;
        for (const char* path :
             {"Prefab/UI/ItemNode_new", "Prefab/UI/ItemNode_weapon", "Prefab/UI/ItemNode_none_sword",
              "Prefab/UI/ItemNodeCanvas", "Prefab/UI/ItemNodeCanvasFood"})
            res->m_objResources[path] = engine::Templates::Find(path);
        for (const std::string& path : content::ItemIconPaths())
            res->m_texResources[path] = engine::Resources::Load<engine::Texture>(path);
        // Design ids count from 1 and the last one is included, so the loop runs up to
        // MAX_DESIGN_ID itself.
        for (int n = 1; n <= WeaponCatalogue::MAX_DESIGN_ID; ++n) {
            const std::string path = ResourceManager::SwordTexturePath(n);
            res->m_texResources[path] = engine::Resources::Load<engine::Texture>(path);
        }
        content::BuildItemLayer(engine::ui::Node::Wrap(w.world.canvas));
        layer = w.world.host.Find("Canvas/ItemLayer")->GetComponent<ItemLayer>();
        w.hub->m_itemLayer = layer;
    }
    ItemCardWorld(const ItemCardWorld&) = delete;
    ItemCardWorld& operator=(const ItemCardWorld&) = delete;

    // A carried item made by the record's own set-up, changed by _edit; returns its id.
    uint32_t Carry(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weapon,
                   const std::function<void(Item&)>& _edit = {}) {
        Item item;
        item.Setup(_type, _weapon);
        // The edit runs before the item joins the list, so the list takes in the changed values.
        // An empty _edit is skipped because calling an empty std::function throws.
        if (_edit) _edit(item);
        return w.items->AddItemToHaveList(item, false)->m_itemUniqID;
    }
    engine::GameObject* CardObj(int _i) const {
        return w.world.host.Find(std::string(kContent) + "/Card" + std::to_string(_i));
    }
    ItemUIInfo* Card(int _i) const {
        engine::GameObject* obj = CardObj(_i);
        // An index without a card gives null, which lets a test check that a card is absent.
        return obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
    }
    std::shared_ptr<engine::Texture> Texture(const std::string& _path) const {
        return w.world.resources->m_texResources.at(_path);
    }

    ItemWorld w;
    ItemLayer* layer = nullptr;
};
