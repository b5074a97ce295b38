#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/EValueEntity.h"

#include <string>
#include <utility>
#include <vector>

namespace Morvik
{

/// One reward of the multiplied-rewards line: its kind (none for headshot points), inline icon and amount.
struct SRewardMultiplierData
{
    SRewardMultiplierData() = default;
    SRewardMultiplierData(ServerData::EValueEntity entity, std::string rewardIcon, int rewardCount)
        : Entity(entity), RewardIcon(std::move(rewardIcon)), RewardCount(rewardCount)
    {
    }

    ServerData::EValueEntity Entity{};
    std::string RewardIcon;
    int RewardCount = 0;

    bool IsHeadshots() const { return static_cast<int>(Entity) == 0; }
};

/// A currency and the text that shows its multiplied amount.
struct SMultiplierRewardText
{
    ServerData::EValueEntity Entity{};
    Platform::CRef<OrvaneEngine::CUiComponentText> Text;

    AUTHORED_FIELDS(SMultiplierRewardText, Entity, Text)
};

/// The line of rewards times the multiplier on offer, one text per currency and one for headshot points.
class CMultiplierRewardsViewer final : public Platform::CComponent
{
public:
    void SetRewards(std::vector<SRewardMultiplierData> rewards);
    void Repaint(float multiplier);

    const std::vector<SRewardMultiplierData>& Rewards() const { return _rewardsData; }

private:
    OrvaneEngine::CUiComponentText* TextOf(const SRewardMultiplierData& reward) const;

    std::vector<SMultiplierRewardText> _rewards;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headsText;
    std::vector<SRewardMultiplierData> _rewardsData;

    AUTHORED_FIELDS(CMultiplierRewardsViewer, _rewards, _headsText)
};

class CMissionRewardHandlerDispatcher;

/// The unclaimed mission rewards as lines of the multiplied-rewards viewer: boss, main, league stars, build.
std::vector<SRewardMultiplierData> MultipliedRewardsOf(const CMissionRewardHandlerDispatcher& rewards);
/// The inline small ad icon.
std::string AdIconText();

} // namespace Morvik
