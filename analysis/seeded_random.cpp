#include "analysis/seeded_random.h"

namespace orvik {

std::uint64_t SeededRandom::next()
{
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int SeededRandom::between(int low, int high)
{
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    // The remainder of a 64-bit number by a span of a few dozen is as even as a test needs.
    return low + static_cast<int>(next() % span);
}

std::uint64_t derived_seed(std::uint64_t seed, std::uint64_t part, std::uint64_t subpart)
{
    SeededRandom mix(seed ^ (part * 0x632be59bd9b4e019ULL) ^ (subpart * 0x85ebca77c2b2ae63ULL));
    mix.next();
    return mix.next();
}

} // namespace orvik
