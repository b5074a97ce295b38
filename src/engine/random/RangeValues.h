#pragma once

#include "platform/content/Fields.h"
#include "platform/core/RandomSource.h"

#include <cstdint>

namespace OrvaneEngine
{

/// A 64-bit range of configuration data. Its draw cuts both bounds to their low 32 bits, so a maximum of
/// 5,000,000,000 draws below 705,032,704.
struct SMinMaxRange
{
    std::int64_t Min = 0;
    std::int64_t Max = 0;

    SMinMaxRange() = default;
    SMinMaxRange(std::int64_t min, std::int64_t max) : Min(min), Max(max) {}

    /// Min (inclusive) to Max (exclusive), after the cut; throws std::out_of_range when the cut minimum is above the maximum.
    std::int64_t GetRandomValue() const { return GetRandomValue(Random()); }
    std::int64_t GetRandomValue(Platform::CRandomSource& generator) const;

    /// The generator of draws without an argument.
    static Platform::CRandomSource& Random();
};

struct SIntMinMaxRange
{
    int Min = 0;
    int Max = 0;

    SIntMinMaxRange() = default;
    SIntMinMaxRange(int min, int max) : Min(min), Max(max) {}
};

struct SFloatMinMaxRange
{
    float Min = 0;
    float Max = 0;

    SFloatMinMaxRange() = default;
    SFloatMinMaxRange(float min, float max) : Min(min), Max(max) {}
};

/// A float range of authored data, drawn from the engine's global generator with both bounds inclusive.
class RangedFloat
{
public:
    RangedFloat() = default;
    RangedFloat(float minValue, float maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float RandomValue() const { return RandomValue(Platform::CRandomSource::Global()); }
    float RandomValue(Platform::CRandomSource& generator) const { return generator.Range(_minValue, _maxValue); }
    /// Both bounds inclusive.
    bool Contains(float value) const { return _minValue <= value && value <= _maxValue; }

private:
    float _minValue = 0;
    float _maxValue = 0;

    AUTHORED_FIELDS(RangedFloat, _minValue, _maxValue)
};

/// A float range meant for values within 0 to 1, which nothing checks.
class RangedFloat01
{
public:
    RangedFloat01() = default;
    RangedFloat01(float minValue, float maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

private:
    float _minValue = 0;
    float _maxValue = 0;
};

/// An integer range of authored data. Its draw excludes the maximum while Contains includes it.
class RangedInt
{
public:
    RangedInt() = default;
    RangedInt(int minValue, int maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }
    /// From the minimum (inclusive) to the maximum (exclusive), from the engine's global generator.
    int RandomValue() const { return Platform::CRandomSource::Global().Range(_minValue, _maxValue); }
    int GetRandomValue() const { return RandomValue(); }
    /// Both bounds inclusive.
    bool Contains(int value) const { return _minValue <= value && value <= _maxValue; }

    /// Adds the bounds, wrapping on overflow.
    friend RangedInt operator+(RangedInt a, RangedInt b);

private:
    int _minValue = 0;
    int _maxValue = 0;

    AUTHORED_FIELDS(RangedInt, _minValue, _maxValue)
};

} // namespace OrvaneEngine
