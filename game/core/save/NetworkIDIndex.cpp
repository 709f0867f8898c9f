/*
 * Maps network ids to weapon ids on top of the sword registry. Each public operation except Reset
 * first compares the registry's revision with the remembered one and rebuilds on a mismatch.
 * Writes through Set and Remove then patch only the lists they touch.
 */
#include "game/core/save/NetworkIDIndex.h"

#include <algorithm>
#include <utility>

#include "game/core/save/SaveLoad.h"

// The reference points into the index, so do not hold it across a later write or lookup, which may
// erase or rebuild the list.
const std::vector<int>& NetworkIDIndex::WeaponIDs(int _netID) {
    static const std::vector<int> none;
    Sync();
    const auto it = m_byNetID.find(_netID);
    return it == m_byNetID.end() ? none : it->second;
}

void NetworkIDIndex::Set(int _weaponID, std::string _str) {
    // Must come before the write: storing the new revision below would otherwise mark a stale
    // index as current.
    Sync();
    const engine::IntStringDict& registry = m_registry;
    const std::string* old = registry.Find(_weaponID);
    const bool replaces = old != nullptr;
    // Parsed before the write, because old points at the string the registry is about to replace.
    const std::optional<int> oldNet = old ? SaveLoad::GetNetworkUniqID(*old) : std::nullopt;
    const std::optional<int> newNet = SaveLoad::GetNetworkUniqID(_str);
    m_registry.Set(_weaponID, std::move(_str));
    m_revision = registry.Revision();
    if (oldNet == newNet) return;
    Drop(_weaponID, oldNet);
    if (!newNet) return;
    std::vector<int>& ids = m_byNetID[*newNet];
    // A new key is the registry's last, so it goes last here too. A replaced one keeps its place
    // among swords sharing the id, which only a scan in order knows.
    if (replaces && !ids.empty()) {
        m_built = false;
        return;
    }
    ids.push_back(_weaponID);
}

void NetworkIDIndex::Remove(int _weaponID) {
    Sync();
    const engine::IntStringDict& registry = m_registry;
    const std::string* old = registry.Find(_weaponID);
    if (!old) return;
    const std::optional<int> oldNet = SaveLoad::GetNetworkUniqID(*old);
    m_registry.Remove(_weaponID);
    m_revision = registry.Revision();
    Drop(_weaponID, oldNet);
}

void NetworkIDIndex::Sync() {
    const engine::IntStringDict& registry = m_registry;
    if (!m_built || m_revision != registry.Revision()) Rebuild();
}

void NetworkIDIndex::Rebuild() {
    const engine::IntStringDict& registry = m_registry;
    m_byNetID.clear();
    for (const auto& [id, str] : registry)
        if (const auto net = SaveLoad::GetNetworkUniqID(str)) m_byNetID[*net].push_back(id);
    m_revision = registry.Revision();
    m_built = true;
}

void NetworkIDIndex::Drop(int _weaponID, std::optional<int> _netID) {
    if (!_netID) return;
    const auto it = m_byNetID.find(*_netID);
    if (it == m_byNetID.end()) return;
    std::vector<int>& ids = it->second;
    ids.erase(std::remove(ids.begin(), ids.end(), _weaponID), ids.end());
    // Emptied lists are erased so that unused ids do not pile up in the map.
    if (ids.empty()) m_byNetID.erase(it);
}
