#include "engine/core/Object.h"

#include <limits>

namespace engine {

namespace detail {

LifeTable& Lives() {
    if (!g_lives) g_lives = new LifeTable;
    return *g_lives;
}

std::uint32_t LifeTable::Acquire() {
    if (!m_free.empty()) {
        const std::uint32_t slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    if ((m_made & (kChunkSize - 1)) == 0) {
        auto chunk = std::make_unique<std::uint32_t[]>(kChunkSize);
        for (std::uint32_t i = 0; i < kChunkSize; ++i) chunk[i] = 1;
        m_chunks.push_back(std::move(chunk));
    }
    return m_made++;
}

void LifeTable::End(std::uint32_t slot, std::uint32_t generation) {
    std::uint32_t& g = Cell(slot);
    if (g == generation) ++g;
}

void LifeTable::Release(std::uint32_t slot) {
    // A slot whose generation would wrap is retired, so no old handle can ever match again.
    if (Cell(slot) >= std::numeric_limits<std::uint32_t>::max() - 1) return;
    try {
        m_free.push_back(slot);
    } catch (const std::bad_alloc&) {
        // No room to remember the slot: it stays unused, which is always safe.
    }
}

} // namespace detail

Object::Object() {
    detail::LifeTable& lives = detail::Lives();
    const std::uint32_t slot = lives.Acquire();
    m_life = LifeHandle(slot, lives.Generation(slot));
}

Object::~Object() {
    detail::LifeTable& lives = detail::Lives();
    lives.End(m_life.m_slot, m_life.m_generation);
    lives.Release(m_life.m_slot);
}

} // namespace engine
