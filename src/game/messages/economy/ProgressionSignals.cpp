/*
 * Builds the mission reward signal through two factories, needed because its default constructor
 * is private. Both take the reward list by value and move it into the signal.
 */
#include "game/messages/economy/ProgressionSignals.h"

namespace Morvik
{

CMissionRewardClaimedSignal CMissionRewardClaimedSignal::CreateNormal(std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards,
                                                                      ServerData::EMissionType missionType)
{
    // IsMultiplied stays false and MultiplyModifier stays 0, so test the flag before scaling by
    // the modifier.
    CMissionRewardClaimedSignal signal;
    signal.MissionType = missionType;
    signal.Rewards = std::move(rewards);
    return signal;
}

CMissionRewardClaimedSignal
CMissionRewardClaimedSignal::CreateWithMultiplier(float multiplier, std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards,
                                                  EMissionRewardMultiplyMethod multiplyMethod, ServerData::EMissionType missionType)
{
    CMissionRewardClaimedSignal signal;
    signal.IsMultiplied = true;
    // The multiplier is only recorded; the rewards are stored as passed, not scaled here.
    signal.MultiplyModifier = multiplier;
    signal.MultiplyMethod = multiplyMethod;
    signal.MissionType = missionType;
    signal.Rewards = std::move(rewards);
    return signal;
}

} // namespace Morvik
