#pragma once
// Network id -> weapon ids of the sword registry, so finding a sword by its network id or a free
// id parses no saved sword. The registry is a public dictionary that any code may write, so the
// index remembers the dictionary revision it matches: writes made through it keep it in step, and
// any other write makes the next lookup rebuild it from the dictionary once.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/SaveStore.h"

class NetworkIDIndex {
public:
    explicit NetworkIDIndex(engine::IntStringDict& _registry) : m_registry(_registry) {}

    // Weapon ids whose string holds this network id, in registry order; empty when none.
    const std::vector<int>& WeaponIDs(int _netID);
    bool IsUsed(int _netID) { return !WeaponIDs(_netID).empty(); }

    // The registry's Set and Remove, with the index updated in the same step.
    void Set(int _weaponID, std::string _str);
    void Remove(int _weaponID);

    // Forgets everything; the next lookup rebuilds.
    void Reset() { m_built = false; }

private:
    void Sync();
    void Rebuild();
    void Drop(int _weaponID, std::optional<int> _netID);

    engine::IntStringDict& m_registry;
    std::unordered_map<int, std::vector<int>> m_byNetID;
    // The registry's revision the index matches; meaningless while !m_built.
    uint64_t m_revision = 0;
    bool m_built = false;
};
