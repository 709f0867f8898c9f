#pragma once
// The game's one random source: seeded, resettable per test, shared by all game code.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed) { Engine().seed(seed); }
    // Integer range with the maximum excluded, as the game's tables expect; max <= min returns min.
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
        return d(Engine());
    }
    // Float range with both ends included.
    static float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
        return d(Engine());
    }
    // Uniform in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937& Engine() {
        static std::mt19937 engine(12345u);
        return engine;
    }
};

} // namespace engine
