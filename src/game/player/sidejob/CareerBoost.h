#pragma once

#include "data/campaign/modes/CareerRewardConfig.h"

namespace Morvik
{

/// A lasting side-job career boost, summed over the top-secret files of the same boost and perk.
class CCareerBoost final
{
public:
    CCareerBoost(ServerData::ECareerBoostId id, ServerData::EPerkId targetPerk, float value)
        : _id(id), _targetPerk(targetPerk), _value(value)
    {
    }

    ServerData::ECareerBoostId Id() const { return _id; }
    ServerData::EPerkId TargetPerk() const { return _targetPerk; }
    float Value() const { return _value; }
    void AddValue(float value) { _value += value; }

private:
    ServerData::ECareerBoostId _id;
    ServerData::EPerkId _targetPerk;
    float _value;
};

} // namespace Morvik
