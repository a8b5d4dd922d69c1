#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A signed 16-bit game value that stops at its limits instead of wrapping: a score or a
// speed that runs out of range stays at the largest value of its sign.
class SaturatingInt16
{
public:
    constexpr SaturatingInt16(int value = 0) : m_value(clamped(value)) {}

    constexpr operator int() const { return m_value; }

    constexpr SaturatingInt16 &operator+=(int step)
    {
        m_value = clamped(int(m_value) + step);
        return *this;
    }

    static constexpr SaturatingInt16 fromWhole(double whole)
    {
        return SaturatingInt16(int(std::clamp(whole, double(Lowest), double(Highest))));
    }

    static constexpr int Lowest = std::numeric_limits<std::int16_t>::min();
    static constexpr int Highest = std::numeric_limits<std::int16_t>::max();

private:
    static constexpr std::int16_t clamped(int value)
    {
        return std::int16_t(std::clamp(value, Lowest, Highest));
    }

    std::int16_t m_value;
};
