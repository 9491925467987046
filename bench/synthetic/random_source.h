#pragma once

#include <cstdint>

namespace albor::synthetic {

// A small generator whose sequence depends only on its seed (SplitMix64), on every platform
// and standard library, so that a seed names one synthetic municipality.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform enough in [low, high] for test data.
    int between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(high - low + 1);
        return low + static_cast<int>(next() % span);
    }

    // True about once in every `in` draws.
    bool chance(int in) { return between(1, in) == 1; }

  private:
    std::uint64_t state_;
};

}  // namespace albor::synthetic
