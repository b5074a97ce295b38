#pragma once

namespace ServerData
{

/// The range of one stat on one part: its value at upgrade step 0 and fully upgraded. For reload the
/// maximum is the smaller number, a shorter reload.
class CWeaponStatConfig final
{
public:
    CWeaponStatConfig() = default;
    CWeaponStatConfig(float minValue, float maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    bool operator==(const CWeaponStatConfig&) const = default;

private:
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
};

} // namespace ServerData
