/*
 * Turns the mission's rewards into lines and shows each amount times the current multiplier.
 * MultipliedRewardsOf collects the lines, SetRewards stores them and shows just the texts they
 * need, and Repaint writes the numbers. SetRewards writes no amounts itself, so a Repaint has to
 * follow before the texts are right.
 */
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

CUiComponentText* CMultiplierRewardsViewer::TextOf(const SRewardMultiplierData& reward) const
{
    for (const auto& entry : _rewards)
    {
        if (entry.Entity == reward.Entity)
        {
            return entry.Text.Get();
        }
    }
    // A currency without a text of its own gives null, which both callers skip; only headshot
    // points fall back to their own text.
    return reward.IsHeadshots() ? _headsText.Get() : nullptr;
}

void CMultiplierRewardsViewer::SetRewards(std::vector<SRewardMultiplierData> rewards)
{
    _rewardsData = std::move(rewards);
    // Everything is hidden first, so texts used by an earlier set of rewards do not stay on
    // screen.
    _headsText->Object().SetActive(false);
    for (auto& entry : _rewards)
    {
        entry.Text->Object().SetActive(false);
    }
    for (const auto& reward : _rewardsData)
    {
        if (auto* text = TextOf(reward))
        {
            text->Object().SetActive(true);
        }
    }
}

void CMultiplierRewardsViewer::Repaint(float multiplier)
{
    for (const auto& reward : _rewardsData)
    {
        if (auto* text = TextOf(reward))
        {
            // Halves round away from zero: 5 times 1.5 shows 8.
            const auto amount = std::lround(static_cast<float>(reward.RewardCount) * multiplier);
            text->SetValue(Format("{0} {1}", reward.RewardIcon, amount));
        }
    }
}

std::vector<SRewardMultiplierData> MultipliedRewardsOf(const CMissionRewardHandlerDispatcher& rewards)
{
    std::vector<SRewardMultiplierData> lines;
    for (const auto& reward : {rewards.BossReward(), rewards.Reward(), rewards.LeagueReward(), rewards.BuildReward()})
    {
        // A null reward or one with a count of zero makes no line, so the result may be empty.
        if (reward && reward->Count() > 0)
        {
            lines.emplace_back(reward->Id(), RewardTextIcon(reward->Id()), reward->Count());
        }
    }
    return lines;
}

std::string AdIconText()
{
    return "<sprite name=\"missionresult/ad\">";
}

REGISTER_COMPONENT(CMultiplierRewardsViewer);

} // namespace Morvik
