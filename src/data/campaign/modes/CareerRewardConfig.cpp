/*
 * Builds career rungs of two kinds through factories that fill the fields the other kind uses with
 * neutral values, so callers should check the type before reading boost or rewards.
 */
#include "data/campaign/modes/CareerRewardConfig.h"

namespace ServerData
{

CCareerRewardConfig::CCareerRewardConfig(CRewards rewards, ECareerRewardType type, ECareerBoostId boostId, EPerkId targetPerk,
                                         float boostValue, int xpCost)
    : _rewards(std::move(rewards)), _type(type), _boostId(boostId), _targetPerk(targetPerk), _boostValue(boostValue), _xpCost(xpCost)
{
}

CCareerRewardConfig CCareerRewardConfig::Briefcase(int xpCost, CRewards rewards)
{
    // The list is moved through, but its entities stay shared with any other holder.
    return {std::move(rewards), ECareerRewardType::Briefcase, ECareerBoostId::None, EPerkId::None, 0.0f, xpCost};
}

CCareerRewardConfig CCareerRewardConfig::TopSecretFile(int xpCost, ECareerBoostId boostId, float boostValue, EPerkId targetPerk)
{
    return {{}, ECareerRewardType::TopSecretFile, boostId, targetPerk, boostValue, xpCost};
}

} // namespace ServerData
