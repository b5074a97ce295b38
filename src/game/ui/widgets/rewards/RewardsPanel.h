#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Platform
{
class CObject;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CLeaderboardCurrencyReward;
class CLeaderboardWeaponReward;

/// Lays a list of rewards out over a fixed row of currency slots and one weapon slot; with nothing to show it shows
/// its no-connection title instead.
class CRewardsPanel final : public Platform::CComponent
{
public:
    /// Currencies fill the slots in order; a weapon tag takes the weapon slot (a later one replaces an earlier one);
    /// the no-ads tag takes the no-ads slot where the layout has one; other kinds are skipped. A list with more
    /// currencies than slots shows the first ones and logs the rest.
    void RepaintRewards(const std::vector<std::shared_ptr<ServerData::IValueEntity>>& rewards);
    /// The currency slots switched on, in slot order.
    std::vector<Platform::CRef<CLeaderboardCurrencyReward>> Rewards() const;

private:
    std::vector<Platform::CRef<CLeaderboardCurrencyReward>> _currencyRewards;
    Platform::CRef<CLeaderboardWeaponReward> _weaponReward;
    Platform::CRef<Platform::CObject> _noInternetConnectionTitle;
    /// The no-ads pack's reward, its icon and name: without it, the claim of such a pack would show an empty row.
    Platform::COptionalRef<Platform::CObject> _noAdsReward;

    AUTHORED_FIELDS(CRewardsPanel, _currencyRewards, _weaponReward, _noInternetConnectionTitle, _noAdsReward)
};

} // namespace Morvik
