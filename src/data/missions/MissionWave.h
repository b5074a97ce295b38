#pragma once

#include "data/missions/MissionEvent.h"
#include "data/missions/MissionSpawn.h"

#include <vector>

namespace ServerData
{

/// A wave of enemies and vehicles. A kill wave ends once the dead share of the required hostile characters spawned
/// so far in the mission reaches its kill percent (1: all of them); a time wave ends after its seconds.
class CMissionWave final : public IMissionEvent
{
public:
    CMissionWave(bool endInTime, float floatValue, EMissionWaveType waveType)
        : EndInTime(endInTime), _floatValue(floatValue), _waveType(waveType)
    {
    }

    float EndTimeInSec() const override { return EndInTime ? _floatValue : 0.0f; }
    float KillPercent() const { return EndInTime ? 1.0f : _floatValue; }
    EMissionWaveType WaveType() const { return _waveType; }
    const std::vector<CMissionSpawn>& Spawns() const { return _spawns; }

    CMissionSpawn& AddSpawn(CMissionSpawn spawn) { return _spawns.emplace_back(std::move(spawn)); }

    const bool EndInTime;

private:
    float _floatValue;
    EMissionWaveType _waveType;
    std::vector<CMissionSpawn> _spawns;
};

} // namespace ServerData
