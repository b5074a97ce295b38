/*
 * Multiplies soft-currency rewards by a factor found from the chapter, the new-game-plus cycle and
 * the remote variant. Reward calls go through GetModifiedReward and use the current cycle; the
 * overload with an explicit cycle does the lookup for all of them.
 */
#include "game/player/inflation/SoftCurrencyInflationHandler.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/math/Math.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationABTest.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"

namespace Morvik
{

CSoftCurrencyInflationHandler::CSoftCurrencyInflationHandler(CNewGamePlusProvider& newGamePlus, CUserPlayModes& playModes,
                                                             IRemoteConfig& remoteConfig)
    : _newGamePlus(newGamePlus), _playModes(playModes), _remoteConfig(remoteConfig)
{
}

float CSoftCurrencyInflationHandler::GetChapterMultiplayer(int chapterTier) const
{
    return GetChapterMultiplayer(chapterTier, _newGamePlus.Cycle());
}

float CSoftCurrencyInflationHandler::GetChapterMultiplayer(int chapterTier, int cycle) const
{
    // Any negative tier is resolved here, not just CurrentChapter, and before the display tier is
    // computed from it.
    if (chapterTier < 0)
    {
        chapterTier = _playModes.GetCampaign().GetLastUnlockedChapterTier();
    }
    // Inflation is looked up by display tier, so the same chapter can have another multiplier in
    // another cycle.
    const int displayTier = _newGamePlus.GetDisplayTierForCycle(chapterTier, cycle);
    const int variant = _remoteConfig.GetValue(ERemoteConfigKey::EconomyScalingVariant).IntValue;
    return ServerData::CExponentialInflationABTest::GetVariant(variant).GetSoftCurrencyInflation(displayTier);
}

std::shared_ptr<ServerData::IValueEntity>
CSoftCurrencyInflationHandler::GetModifiedReward(const std::shared_ptr<ServerData::IValueEntity>& entity, int chapterTier) const
{
    // A null entity comes back as null, and other kinds are returned as the same shared object,
    // not a copy.
    if (!entity || entity->Id() != ServerData::EValueEntity::SoftCurrency)
    {
        return entity;
    }
    const auto& softCurrency = Platform::Cast<const ServerData::CConsumableValueEntity>(*entity);
    const float scaled = static_cast<float>(softCurrency.Count()) * GetChapterMultiplayer(chapterTier);
    // The cast drops the fraction: a count of 15 at a multiplier of 1.5 gives 22.5 and pays 22.
    return ServerData::CConsumableValueEntity::SoftCurrency(Platform::CheckedCast<int>(scaled));
}

CSoftCurrencyInflationHandler::CEntities CSoftCurrencyInflationHandler::GetModifiedRewards(const CEntities& entities) const
{
    CEntities scaled;
    scaled.reserve(entities.size());
    for (const auto& entity : entities)
    {
        // Keeps the order and any null entries, so positions match the input list.
        scaled.push_back(GetModifiedReward(entity));
    }
    return scaled;
}

} // namespace Morvik
