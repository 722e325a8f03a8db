#pragma once
#include <cstdint>
#include <vector>

namespace orvik {

// A small random generator (splitmix64) whose numbers are the same on every machine and with every
// standard library: a class test made from a seed can be made again, byte for byte, anywhere.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) { }

    std::uint64_t next();
    // A whole number from `low` to `high`, both included; for low <= high.
    int between(int low, int high);
    // One of the values.
    template <typename T> const T& pick(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(between(0, static_cast<int>(values.size()) - 1))];
    }

private:
    std::uint64_t state;
};

// The seed of one part of a test: its own stream, so that changing one exercise changes no other.
std::uint64_t derived_seed(std::uint64_t seed, std::uint64_t part, std::uint64_t subpart);

} // namespace orvik
