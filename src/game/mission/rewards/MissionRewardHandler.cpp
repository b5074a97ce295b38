/*
 * Parks a mission's rewards as one list in CUnclaimedMissionRewards and, on a claim, turns them
 * into gain signals before emptying the list. SetReward fixes the layout the getters depend on:
 * four entries at indexes 0 to 3, then the optional ones, which are found by id. Both claim paths
 * book the first four through ClaimBase, and the multiplier path adds separate bonus signals. Gain
 * is the single way out to the event bus and drops missing or non-positive amounts.
 */
#include "game/mission/rewards/MissionRewardHandler.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/results/PlayerResultsData.h"

#include <cmath>

namespace Morvik
{

namespace Detail
{

// A missing entry counts as 0, so callers can subtract and compare without a null check.
static int CountOf(const std::shared_ptr<ServerData::CConsumableValueEntity>& entity)
{
    return entity ? entity->Count() : 0;
}

/// The floor of the multiplier's extra share of a count.
static int ExtraOf(float extraMultiplier, int count)
{
    // An extra multiplier of 0.5 on a count of 25 gives 12.5 and so 12. A negative extra
    // multiplier gives a negative result, which Gain drops.
    const float product = extraMultiplier * static_cast<float>(count);
    return static_cast<int>(std::floor(product));
}

} // namespace Detail

CMissionRewardHandler::CMissionRewardHandler(OrvaneEngine::IEventBus& eventBus, CUnclaimedMissionRewards& unclaimedRewards)
    : _eventBus(eventBus), _unclaimedRewards(unclaimedRewards)
{
}

void CMissionRewardHandler::SetReward(const SSoftCurrencyBaseMissionReward& scReward,
                                      std::shared_ptr<ServerData::CConsumableValueEntity> hcReward,
                                      std::shared_ptr<ServerData::CConsumableValueEntity> starsReward,
                                      std::shared_ptr<ServerData::CConsumableValueEntity> buildReward)
{
    // These four go in even when null, because GetByIndex relies on their positions; leaving one
    // out would shift those after it.
    CUnclaimedMissionRewards::CRewards rewards{scReward.BaseReward, scReward.FreeLuckyWheelPart, scReward.PremiumLuckyWheelPart,
                                               scReward.ExtraBonusPart};
    // The loop runs over pointers to the parameters so that each can be moved from; the elements
    // of a braced list are const and would be copied. Null extras are skipped, so the positions
    // from index 4 on vary.
    for (std::shared_ptr<ServerData::CConsumableValueEntity>* extra : {&hcReward, &starsReward, &buildReward})
    {
        if (*extra)
        {
            rewards.push_back(std::move(*extra));
        }
    }
    _unclaimedRewards.SetRewards(std::move(rewards));
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandler::BossReward() const
{
    // Looked up by id because the index depends on which extras were given: stars sit at index 5
    // after a hard currency entry, but at 4 without one.
    return FirstWithId(ServerData::EValueEntity::HardCurrency);
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandler::LeagueReward() const
{
    return FirstWithId(ServerData::EValueEntity::Star);
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandler::BuildReward() const
{
    return FirstWithId(ServerData::EValueEntity::BuildCurrency);
}

bool CMissionRewardHandler::HasUnclaimedReward() const
{
    return _unclaimedRewards.HasUnclaimedReward();
}

std::vector<std::shared_ptr<ServerData::IValueEntity>> CMissionRewardHandler::GetUnclaimedRewards() const
{
    // No parked list comes back as an empty vector. A returned list can hold null entries, since
    // the four fixed slots are parked even when null.
    return _unclaimedRewards.UnclaimedMissionRewards().value_or(CUnclaimedMissionRewards::CRewards{});
}

void CMissionRewardHandler::ClaimReward(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource)
{
    ClaimBase(sources, extraParticleSource);
    Gain(BossReward(), ServerData::EEntityModificationSource::MissionReward, sources.Boss);
    Gain(LeagueReward(), ServerData::EEntityModificationSource::MissionReward, sources.League);
    Gain(BuildReward(), ServerData::EEntityModificationSource::MissionReward, sources.Build);
    // Cleared last, because the getters used above read from this same list and would find nothing
    // once it is empty.
    _unclaimedRewards.SetRewards(std::nullopt);
}

void CMissionRewardHandler::ClaimRewardWithMultiplier(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource,
                                                      float multiplier)
{
    // The multiplier includes the normal reward, so the bonus is one less. With 2.5 and a reward
    // of 100, the claim books 100 as usual and 150 as the bonus.
    const float extra = multiplier - 1.0f;
    const std::shared_ptr<ServerData::CConsumableValueEntity> reward = Reward();
    std::shared_ptr<ServerData::CConsumableValueEntity> bonus;
    if (reward)
    {
        // Worked out from the whole of slot 0, lucky wheel and extra parts included, as ClaimBase
        // only splits that same total.
        bonus = ServerData::CConsumableValueEntity::CreateNew(reward->Id(), Detail::ExtraOf(extra, reward->Count()));
    }
    ClaimBase(sources, extraParticleSource);
    Gain(bonus, ServerData::EEntityModificationSource::MissionRewardBonus, {});
    // Each entry goes out as two gains, so that the reward and its bonus keep separate sources in
    // the books. Only the first carries the particle source.
    const auto gainWithBonus =
        [this, extra](const std::shared_ptr<ServerData::CConsumableValueEntity>& entity, const SParticleSource& source)
    {
        if (!entity)
        {
            return;
        }
        Gain(entity, ServerData::EEntityModificationSource::MissionReward, source);
        Gain(ServerData::CConsumableValueEntity::CreateNew(entity->Id(), Detail::ExtraOf(extra, entity->Count())),
             ServerData::EEntityModificationSource::MissionRewardBonus, {});
    };
    gainWithBonus(BossReward(), sources.Boss);
    if (Detail::CountOf(LeagueReward()) > 0)
    {
        gainWithBonus(LeagueReward(), sources.League);
    }
    gainWithBonus(BuildReward(), sources.Build);
    _unclaimedRewards.SetRewards(std::nullopt);
}

std::string CMissionRewardHandler::SourceDetail() const
{
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    // Without a current gameplay mode the detail is empty, and the gain signals are still sent.
    if (!mode)
    {
        return {};
    }
    const int chapterId = static_cast<int>(mode->ChapterConfig().ChapterId());
    // In chapter 3, a grinding mission gives "campaign3_defend" and an ordinary mission with id 7
    // gives "campaign3_mission7". A duel carries no chapter.
    switch (mode->MissionConfig().Type())
    {
    case ServerData::EMissionType::Grinding:
        return Platform::Format("campaign{0}_defend", chapterId);
    case ServerData::EMissionType::Duel:
        return "duel";
    default:
        return Platform::Format("campaign{0}_mission{1}", chapterId, static_cast<int>(mode->MissionId().Id()));
    }
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandler::GetByIndex(std::size_t index) const
{
    const std::optional<CUnclaimedMissionRewards::CRewards>& rewards = _unclaimedRewards.UnclaimedMissionRewards();
    if (!rewards || rewards->size() <= index)
    {
        return nullptr;
    }
    // The cast gives null for an empty slot and for an entry of another type, so callers have just
    // one case to check.
    return std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>((*rewards)[index]);
}

std::shared_ptr<ServerData::CConsumableValueEntity> CMissionRewardHandler::FirstWithId(ServerData::EValueEntity id) const
{
    const std::optional<CUnclaimedMissionRewards::CRewards>& rewards = _unclaimedRewards.UnclaimedMissionRewards();
    if (!rewards)
    {
        return nullptr;
    }
    // Past the four soft-currency entries, which are never these.
    for (std::size_t index = 4; index < rewards->size(); ++index)
    {
        auto entity = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>((*rewards)[index]);
        // Null entries and other entity types fail the cast and are passed over. The first match
        // wins, so a second entry with the same id is not returned.
        if (entity && entity->Id() == id)
        {
            return entity;
        }
    }
    return nullptr;
}

void CMissionRewardHandler::ClaimBase(const SRewardParticleSources& sources, const SParticleSource& extraParticleSource)
{
    const std::shared_ptr<ServerData::CConsumableValueEntity> reward = Reward();
    const std::shared_ptr<ServerData::CConsumableValueEntity> freePart = RewardFreeBonusPart();
    const std::shared_ptr<ServerData::CConsumableValueEntity> premiumPart = RewardPremiumBonusPart();
    const std::shared_ptr<ServerData::CConsumableValueEntity> extraPart = RewardMissionExtraPart();
    // Slot 0 holds the total, and the three parts are taken out of it to be booked under their own
    // sources. A total of 100 with parts of 20, 30 and 10 leaves 40 here, and the four gains add
    // up to 100 again.
    const int soft = Detail::CountOf(reward) - Detail::CountOf(freePart) - Detail::CountOf(premiumPart) - Detail::CountOf(extraPart);
    Gain(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, soft),
         ServerData::EEntityModificationSource::MissionReward, sources.Main);
    Gain(freePart, ServerData::EEntityModificationSource::FreeLuckyWheelBonus, {});
    Gain(premiumPart, ServerData::EEntityModificationSource::PremiumLuckyWheelBonus, {});
    Gain(extraPart, ServerData::EEntityModificationSource::MissionExtraRewards, extraParticleSource);
}

void CMissionRewardHandler::Gain(const std::shared_ptr<ServerData::CConsumableValueEntity>& entity,
                                 ServerData::EEntityModificationSource source, const SParticleSource& particleSource)
{
    // Stops null, zero and negative amounts in one place, so the claim methods can pass on missing
    // parts and computed remainders unchecked.
    if (!entity || entity->Count() <= 0)
    {
        return;
    }
    // With a source set, the signal carries the entity twice, once paired with the place its
    // particles start from and once on its own.
    if (particleSource.IsSet())
    {
        _eventBus.Send(CEntitiesGainedSignal(source, SourceDetail(), CRewardWithVisualSource{entity, particleSource}, entity));
    }
    else
    {
        _eventBus.Send(CEntitiesGainedSignal(source, SourceDetail(), entity));
    }
}

} // namespace Morvik
