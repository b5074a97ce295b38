/*
 * Works out what the mission being played pays, from the campaign tables, the remote economy
 * variant, the chapter multipliers and the player's bonuses. GetBaseMissionRewards picks the table
 * by mission type, then sends the soft currency through ApplyShopPerkCash and ApplyGameplayCash,
 * and the gold through ApplyShopPerkGold. The other methods price feats and the subscription, and
 * give the play-style fractions and choice. Nothing is cached between calls: each reads the
 * current mode, remote values and player afresh.
 */
#include "game/results/MissionRewardsSource.h"

#include "platform/core/Log.h"
#include "platform/math/Math.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/gameplay/PlayStylesConfig.h"
#include "data/values/IBonusValue.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigIntArrayParser.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/inflation/EconomyVariant.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <cmath>
#include <stdexcept>

namespace Morvik
{

using ServerData::CConsumableValueEntity;
using ServerData::EMissionType;

namespace
{
// Halves go up: 312.5 becomes 313, and 312.4 becomes 312.
int RoundHalfUpReward(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}
} // namespace

// Keeps references to all six services, so they must outlive this object.
CMissionRewardsSource::CMissionRewardsSource(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, CUser& user,
                                             const CSoftCurrencyInflationHandler& inflation, IUnlockConditionManager& unlocks,
                                             const CNewGamePlusProvider& newGamePlus)
    : _gameModeManager(gameModeManager),
      _remoteConfig(remoteConfig),
      _user(user),
      _inflation(inflation),
      _unlocks(unlocks),
      _newGamePlus(newGamePlus)
{
}

SBaseMissionRewards CMissionRewardsSource::GetBaseMissionRewards() const
{
    SBaseMissionRewards rewards;
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(&_gameModeManager);
    // Outside a gameplay mode the result is a default-constructed set of rewards, not an error.
    if (!mode)
    {
        return rewards;
    }
    const ServerData::CMissionConfig& mission = mode->MissionConfig();
    const ServerData::CChapterConfig& chapter = mode->ChapterConfig();
    const int chapterNumber = static_cast<int>(chapter.ChapterId());
    const auto& variant = RemoteEconomyVariant(_remoteConfig);
    const int startReward = variant.BaseMissionRewardValue();
    const int index = mission.Index();
    // The campaign's last win starts the next cycle before its result is shown; it still pays as the chapter beaten.
    const int cycle = mode->NewGamePlusCycle();

    switch (mission.Type())
    {
    case EMissionType::Normal:
    {
        auto reward = ServerData::CCampaignRewardsResultConfig::GetNormalMissionRewardValueByIndex(
            index, startReward, variant.GetChapterTierMultiplier(chapterNumber),
            _inflation.GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter, cycle));
        // The perk comes first and is rounded, and the gameplay bonuses then multiply that figure.
        // A reward of 100 with a 25 percent perk is 125 before any gameplay bonus applies.
        rewards.NormalReward = ApplyGameplayCash(ApplyShopPerkCash(reward));
        // There is no boss gold to add to, so BossReward stays empty unless the perk itself gives
        // gold.
        ApplyShopPerkGold(rewards, nullptr);
        break;
    }
    case EMissionType::Bosses:
    {
        const bool leagueUnlocked = _unlocks.IsUnlocked(EUnlockConditionId::LeagueUnlock);
        const bool finalBossSoftCurrency = _remoteConfig.GetValue(ERemoteConfigKey::FinalBossMissionScRewardIsOn).BoolValue;
        // The chapter's last campaign mission is its final boss, who pays the final boss's gold the map promises.
        const auto campaignChapter = _user.PlayModes().GetCampaign().GetChapter(chapter.ChapterId());
        // The index counts from 0: in a chapter of 10 campaign missions, index 9 is the final
        // boss. A chapter the campaign does not return has none.
        const bool finalBoss = campaignChapter && index + 1 == static_cast<int>(campaignChapter->GetCampaignMissions().size());
        const auto list = ServerData::CCampaignRewardsResultConfig::GetBossesMissionRewardsValueByIndex(
            chapter.ChapterId(), index, leagueUnlocked, startReward, variant.GetChapterTierMultiplier(chapterNumber),
            _inflation.GetChapterMultiplayer(chapter.Tier(), cycle), finalBoss, finalBossSoftCurrency);
        CRewardEntity bossReward;
        // Sorts the mixed list by currency. The first soft and the first hard currency entry count
        // and later ones are ignored, while a later star entry replaces an earlier one. Entries
        // that are not consumables are skipped.
        for (const auto& entry : list)
        {
            auto consumable = std::dynamic_pointer_cast<CConsumableValueEntity>(entry);
            if (!consumable)
            {
                continue;
            }
            if (consumable->Id() == ServerData::EValueEntity::SoftCurrency && !rewards.NormalReward.BaseReward)
            {
                rewards.NormalReward = ApplyGameplayCash(ApplyShopPerkCash(consumable));
            }
            else if (consumable->Id() == ServerData::EValueEntity::HardCurrency && !bossReward)
            {
                bossReward = consumable;
            }
            else if (consumable->Id() == ServerData::EValueEntity::Star)
            {
                rewards.StarsReward = CConsumableValueEntity::Stars(consumable->Count());
            }
        }
        // Must follow the loop, since the perk's gold is added to the boss gold found there.
        ApplyShopPerkGold(rewards, bossReward);
        break;
    }
    case EMissionType::Grinding:
    {
        // A defend mission pays as the campaign mission before the player's last open one, the figure the map shows.
        const auto& campaign = _user.PlayModes().GetCampaign();
        // When the campaign names no mission to pay by, the first mission of the chapter being
        // played is used.
        const auto paid = campaign.GetGrindingRewardMission(chapter.ChapterId()).value_or(SCampaignMissionRef{chapter.ChapterId(), 0});
        const auto paidChapter = campaign.GetChapter(paid.ChapterId);
        // Index, tier multiplier and inflation all follow the paid chapter, which may differ from
        // the one being played. The played chapter's tier steps in just when the paid chapter is
        // not found.
        auto reward = ServerData::CCampaignRewardsResultConfig::GetGrindingMissionRewardValueByIndex(
            paid.Index, startReward, variant.GetChapterTierMultiplier(static_cast<int>(paid.ChapterId)),
            _inflation.GetChapterMultiplayer(paidChapter ? paidChapter->Tier() : chapter.Tier(), cycle));
        rewards.NormalReward = ApplyGameplayCash(ApplyShopPerkCash(reward));
        ApplyShopPerkGold(rewards, nullptr);
        break;
    }
    case EMissionType::Duel:
    {
        // A duel pays as a defend mission would, by the player's open campaign mission, but always in its own chapter.
        const int open = _user.PlayModes().GetCampaign().GetOpenMissionIndex(chapter.ChapterId()).value_or(0);
        // Pays by the mission before the open one, never below the first: open index 4 pays as 3,
        // while 0 or no open mission pays as 0.
        auto reward = ServerData::CCampaignRewardsResultConfig::GetGrindingMissionRewardValueByIndex(
            std::max(0, open - 1), startReward, variant.GetChapterTierMultiplier(chapterNumber),
            _inflation.GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter, cycle));
        // A duel takes the gameplay bonuses but neither shop perk, so its BossReward and gold
        // bonus keep their defaults. Its stars are a fixed 5.
        rewards.NormalReward = ApplyGameplayCash(reward);
        rewards.StarsReward = CConsumableValueEntity::Stars(5);
        break;
    }
    default:
        // A new mission type needs its own case above, or asking for its rewards throws.
        throw std::invalid_argument("Unknown mission type");
    }
    return rewards;
}

CRewardEntity CMissionRewardsSource::GetSubscriptionReward(const CRewardEntity& levelReward) const
{
    // An empty level reward counts as 0, so callers may pass one.
    const int level = levelReward ? levelReward->Count() : 0;
    return CConsumableValueEntity::SoftCurrency(
        CPremiumSubscription::BonusCash(level, CPremiumSubscription::IsHeldBy(_user.OwnedValueEntities())));
}

CRewardEntity CMissionRewardsSource::ApplyShopPerkCash(const CRewardEntity& reward) const
{
    // The perk is in whole percent: 25 on a reward of 250 gives 1.25 * 250 = 312.5, rounded to
    // 313. With no perk or no reward the same entity is handed back, so an empty reward stays
    // empty.
    const float percent = _user.ShopPerks().GetMissionCashBonusPercent();
    if (percent == 0 || !reward)
    {
        return reward;
    }
    return CConsumableValueEntity::CreateNew(reward->Id(),
                                             RoundHalfUpReward((percent / 100.0f + 1.0f) * static_cast<float>(reward->Count())));
}

void CMissionRewardsSource::ApplyShopPerkGold(SBaseMissionRewards& rewards, const CRewardEntity& bossReward) const
{
    const int gold = _user.ShopPerks().GetMissionGoldBonus();
    rewards.BossReward = bossReward;
    // The perk's share is kept apart as well as being added into BossReward: a perk of 5 with boss
    // gold of 20 stores 5 here and 25 there. With no perk the boss reward passes through
    // unchanged.
    rewards.ShopPerkGoldBonus = gold;
    if (gold != 0)
    {
        rewards.BossReward = CConsumableValueEntity::HardCurrency(gold + (bossReward ? bossReward->Count() : 0));
    }
}

SSoftCurrencyBaseMissionReward CMissionRewardsSource::ApplyGameplayCash(const CRewardEntity& reward) const
{
    float all = 0;
    float free = 0;
    float paid = 0;
    // Without a mode the three sums stay 0 and the reward comes out unraised.
    if (const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(&_gameModeManager))
    {
        for (const auto& bonus : mode->GameplayBonuses())
        {
            if (!bonus || bonus->Id() != ServerData::EBonusValueId::BonusCash)
            {
                continue;
            }
            // A bonus with the cash id must also carry a percentage; one that does not stops the
            // calculation with an exception instead of being left out.
            auto* percent = dynamic_cast<const ServerData::IPercentBonusValue*>(bonus.get());
            if (!percent)
            {
                throw std::bad_cast();
            }
            // Each bonus goes into the total and into exactly one of the two parts, so all is the
            // sum of free and paid.
            all += percent->Percent();
            (percent->IsFreeBonus() ? free : paid) += percent->Percent();
        }
    }
    return ApplyGameplayCashBonuses(reward, all, free, paid, _remoteConfig.GetValue(ERemoteConfigKey::LuckyWheelRewardsPercent).FloatValue);
}

SSoftCurrencyBaseMissionReward CMissionRewardsSource::ApplyGameplayCashBonuses(const CRewardEntity& reward, float all, float free,
                                                                               float paid, float luckyWheelShare)
{
    SSoftCurrencyBaseMissionReward result;
    if (!reward)
    {
        return result;
    }
    const float count = static_cast<float>(reward->Count());
    // With no bonus the parts are entities with a count of 0, not null, unlike the empty result
    // for a missing reward.
    if (all == 0)
    {
        result.BaseReward = reward;
        result.FreeLuckyWheelPart = CConsumableValueEntity::CreateNew(reward->Id(), 0);
        result.PremiumLuckyWheelPart = CConsumableValueEntity::CreateNew(reward->Id(), 0);
        return result;
    }
    // The bonuses are fractions here, not whole percents. For a count of 200 with free 0.5, paid
    // 0.25 and a share of 0.5, the base is (0.75 * 0.5 + 1) * 200 = 275. The parts below ignore
    // the share: 100 free and 50 paid.
    result.BaseReward = CConsumableValueEntity::CreateNew(reward->Id(), Platform::CheckedCast<int>((all * luckyWheelShare + 1.0f) * count));
    result.FreeLuckyWheelPart = CConsumableValueEntity::CreateNew(reward->Id(), Platform::CheckedCast<int>(free * count));
    result.PremiumLuckyWheelPart = CConsumableValueEntity::CreateNew(reward->Id(), Platform::CheckedCast<int>(paid * count));
    return result;
}

CRewardEntity CMissionRewardsSource::GetExtraReward(EMissionFeat feat, int count) const
{
    // Returns a zero amount before the mode or the remote coefficient is read.
    if (count == 0)
    {
        return CConsumableValueEntity::SoftCurrency(0);
    }
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(&_gameModeManager);
    // The reward types are numbered one above the feats: LongShot, 0, becomes 1 and HeadshotHit,
    // 5, becomes 6. Reordering either enum would price the wrong feat.
    const auto type = static_cast<ServerData::EMissionExtraRewardType>(static_cast<int>(feat) + 1);
    const float coefficient = _remoteConfig.GetValue(ERemoteConfigKey::MissionExtraRewardsPercent).FloatValue;
    if (!mode)
    {
        // With no mode there is no chapter to price by, so a zero-valued chapter id goes in.
        return CConsumableValueEntity::SoftCurrency(
            ServerData::CCampaignRewardsResultConfig::GetExtraRewardValue(type, count, ServerData::EChapterId{}, coefficient));
    }
    // By the chapter's number as the map shows it, so that a new cycle's chapter 31 pays more than chapter 30, not as 1.
    const int chapterNumber =
        _newGamePlus.GetDisplayTierForCycle(static_cast<int>(mode->ChapterConfig().ChapterId()), mode->NewGamePlusCycle());
    return CConsumableValueEntity::SoftCurrency(
        ServerData::CCampaignRewardsResultConfig::GetExtraRewardValueForChapterNumber(type, count, chapterNumber, coefficient));
}

bool CMissionRewardsSource::IsPlayStyleUnlocked() const
{
    return _unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock);
}

std::vector<std::pair<ServerData::EPlayStyleId, float>> CMissionRewardsSource::PlayStyleFractions() const
{
    // Built on the first call and shared by all later ones.
    static const ServerData::CPlayStylesConfig configured;
    const auto& map = configured.PlayStylePercentageMap();
    const std::string raw = _remoteConfig.GetValue(ERemoteConfigKey::PlaystyleMethodsParams).StringValue;
    const auto values = CRemoteConfigIntArrayParser::ParseOrLogWarning(raw, "[CPlayerResultsSnipe] playstyle_methods_params");
    std::vector<std::pair<ServerData::EPlayStyleId, float>> fractions;
    // The remote list is used whole or not at all: its length must equal the number of configured
    // styles, because a value's position is all that ties it to a style.
    if (values.size() == map.Size())
    {
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            // Style ids start at 1 and values are whole percents, so a 25 in second place gives
            // style 2 the fraction 0.25.
            fractions.emplace_back(static_cast<ServerData::EPlayStyleId>(static_cast<int>(i) + 1), static_cast<float>(values[i]) / 100.0f);
        }
        return fractions;
    }
    Platform::LogWarning(
        "[CPlayerResultsSnipe] playstyle_methods_params: expected {} values but got {} from raw value '{}', falling back to "
        "CPlayStylesConfig",
        map.Size(), values.size(), raw);
    // Configured shares are passed on as they are, with no division by 100.
    for (const auto& [style, share] : map)
    {
        fractions.emplace_back(style, share);
    }
    return fractions;
}

ServerData::EPlayStyleId CMissionRewardsSource::SelectAndRecordPlayStyle(const std::vector<ServerData::EPlayStyleId>& triggered)
{
    return _user.PlayStyles().SelectAndRecord(triggered);
}

} // namespace Morvik
