#pragma once

#include "data/campaign/CampaignConfigBase.h"
#include "data/values/ConsumableValueEntity.h"

#include <memory>

namespace ServerData
{

/// The campaign as played: thirty chapters and the tutorial mission. Chapters 2 to 5 play short sets of 13
/// missions and chapters 6 to 30 full sets of 31, and from chapter 2 on every chapter has a set for each location
/// the player may choose.
class CCampaignConfig final : public CCampaignConfigBase
{
public:
    CCampaignConfig();

    /// The price of starting or replaying a campaign mission: one energy.
    static const std::shared_ptr<CConsumableValueEntity>& EnterPrice();
};

} // namespace ServerData
