#pragma once
// A hash and a random sequence that give the same numbers on every machine, compiler and
// build: the course kit derives each student's data from them, so a set made again from
// the same inputs, anywhere, is the same set. std::hash and the standard random engines'
// distributions are not fixed across implementations, so neither is used.
//
// FNV-1a (64 bits) over the bytes as they are (UTF-8 texts hash by their bytes, never by
// the system's wide characters), and the SplitMix64 sequence: element n of the sequence
// started at `state` is mix(state + (n + 1) * 0x9E3779B97F4A7C15), where mix is
// SplitMix64's finaliser. Both are plain integer arithmetic modulo 2^64.
#include <cstdint>
#include <string_view>

namespace kolvera {

inline constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ULL;
inline constexpr std::uint64_t kFnvPrime = 0x00000100000001B3ULL;
inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// FNV-1a of `bytes`, continuing from `hash` (start with kFnvOffset).
constexpr std::uint64_t fnv1a64(std::string_view bytes, std::uint64_t hash = kFnvOffset) {
    for (const char c : bytes) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

// SplitMix64's finaliser: every bit of the result depends on every bit of `z`.
constexpr std::uint64_t splitMix64Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Element n (0-based) of the SplitMix64 sequence started at `state`.
constexpr std::uint64_t splitMix64At(std::uint64_t state, std::uint64_t n) {
    return splitMix64Mix(state + (n + 1) * kGoldenGamma);
}

// A 64-bit value as a double in [0, 1): its top 53 bits times 2^-53, exactly.
constexpr double unitInterval(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

} // namespace kolvera
