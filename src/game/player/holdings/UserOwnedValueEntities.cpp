/*
 * Keeps one holding per value entity id, made by the factory on first use, and applies gains and
 * spends to it. Both arrive as bus signals, which are heard only after Initialize has subscribed.
 * They pass through Add or Remove and meet in Modify, which drops the free entity, hands weapons
 * to the player's weapons and changes a stored holding for the rest. GetOwnedEntity makes the same
 * split for reads, while Setup and Sync write records straight into the stored holdings.
 */
#include "game/player/holdings/UserOwnedValueEntities.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/holdings/OwnedEntityFactory.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/UserWeapons.h"

#include <limits>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace
{

// Zero passes, and so do entities of other kinds. Without this test Remove would turn a count of
// -5 into a gain of 5, and Add would turn it into a loss.
void ThrowIfInvalidCount(const IValueEntity& entity)
{
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(&entity); consumable && consumable->Count() < 0)
    {
        throw std::invalid_argument(Platform::Format("Entity {0} has invalid count {1}", EntityText(entity), consumable->Count()));
    }
}

} // namespace

CUserOwnedValueEntities::CUserOwnedValueEntities(const CDailyRewardsConfigBase& dailyRewardsConfig, COwnedEntityFactory& entityFactory,
                                                 const CWeaponsConfigBase& weaponsConfig, CUserWeapons& weapons,
                                                 OrvaneEngine::IEventBus& eventBus, CUserOffers& offers)
    : _dailyRewardsConfig(dailyRewardsConfig),
      _entityFactory(entityFactory),
      _weaponsConfig(weaponsConfig),
      _weapons(weapons),
      _eventBus(eventBus),
      _offers(offers)
{
}

void CUserOwnedValueEntities::Initialize()
{
    _eventBus.Subscribe(this, &CUserOwnedValueEntities::OnEntitiesGained);
    _eventBus.Subscribe(this, &CUserOwnedValueEntities::OnEntitiesSpend);
    _eventBus.AddTaskHandler(this, &CUserOwnedValueEntities::OnGetTagEntity);
}

// The map and the callers share the holding, so a change made through the returned pointer shows
// in later reads. Merely asking for an id stores a holding for it, which then also appears in
// OwnedEntities.
std::shared_ptr<IOwnedValueEntity> CUserOwnedValueEntities::GetOrCreate(EValueEntity id)
{
    if (auto* holding = _entities.Find(id))
    {
        return *holding;
    }
    auto holding = _entityFactory.Get(id);
    _entities.Insert(id, holding);
    return holding;
}

std::shared_ptr<IOwnedValueEntity> CUserOwnedValueEntities::GetOwnedEntity(EValueEntity id)
{
    if (const CWeaponConfig* weapon = _weaponsConfig.TryGetWeaponConfig(id))
    {
        // This tag is built for the call and not stored, so one that a caller keeps does not
        // follow a weapon gained later.
        return std::make_shared<CTagOwnedValueEntity>(id, _weapons.IsOwnedWeapon(weapon->Id(), -1));
    }
    return GetOrCreate(id);
}

std::shared_ptr<CConsumableOwnedValueEntity> CUserOwnedValueEntities::GetConsumable(EValueEntity id)
{
    auto consumable = std::dynamic_pointer_cast<CConsumableOwnedValueEntity>(GetOrCreate(id));
    if (!consumable)
    {
        throw Platform::CCastError("the holding of " + Platform::EnumName(id) + " is not a consumable");
    }
    return consumable;
}

bool CUserOwnedValueEntities::HaveEntity(const IValueEntity& entity)
{
    // Tested first, so a free price neither reaches the factory nor leaves a holding behind.
    if (dynamic_cast<const CFreeValueEntity*>(&entity))
    {
        return true;
    }
    return GetOwnedEntity(entity.Id())->HaveEntity(entity, OrvaneEngine::CUnixTime::TimestampInMs());
}

void CUserOwnedValueEntities::Setup(const std::vector<SOwnedEntityRecord>* records)
{
    if (!records)
    {
        return;
    }
    for (const SOwnedEntityRecord& record : *records)
    {
        Sync(record);
    }
}

void CUserOwnedValueEntities::Sync(const SOwnedEntityRecord& record)
{
    // Skips the weapon test and sends no CEntityChangedSignal from here, so loading a save is not
    // announced as a gain. A second record of the same id is applied to the same holding, after
    // the first.
    GetOrCreate(record.Id)->Sync(record);
}

std::vector<std::shared_ptr<IOwnedValueEntity>> CUserOwnedValueEntities::OwnedEntities() const
{
    std::vector<std::shared_ptr<IOwnedValueEntity>> entities;
    for (const auto& [id, holding] : _entities)
    {
        // Copies the pointer, not the holding: the list does not grow with holdings made later,
        // but its members show later changes.
        entities.push_back(holding);
    }
    return entities;
}

void CUserOwnedValueEntities::Add(const std::shared_ptr<IValueEntity>& entity, EEntityModificationSource source,
                                  const std::string& sourceDetail)
{
    ThrowIfInvalidCount(*entity);
    Modify(entity, OrvaneEngine::CUnixTime::TimestampInMs(), source, sourceDetail);
}

void CUserOwnedValueEntities::Add(const CEntities& entities, EEntityModificationSource source, const std::string& sourceDetail)
{
    // Entities are applied and announced one at a time, in list order; one that throws ends the
    // loop with the earlier ones already added.
    for (const auto& entity : entities)
    {
        Add(entity, source, sourceDetail);
    }
}

void CUserOwnedValueEntities::Remove(const std::shared_ptr<IValueEntity>& entity, EEntityModificationSource source,
                                     const std::string& sourceDetail, std::optional<std::int64_t> timestampInMs)
{
    ThrowIfInvalidCount(*entity);
    // Refused before any holding is touched. Expirable entities can therefore be gained through
    // Add but not taken back here.
    if (dynamic_cast<const CExpirableValueEntity*>(entity.get()))
    {
        throw std::invalid_argument(Platform::Format("Entity {0} cant be removed", EntityText(*entity)));
    }
    std::shared_ptr<IValueEntity> change = entity;
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(entity.get()))
    {
        // A removal is a change by the negated count: spending 30 becomes a new entity of -30, and
        // the changed signal carries that -30. The caller's entity stays as it was. The count
        // check above also keeps the negation from overflowing.
        change = CConsumableValueEntity::CreateNew(consumable->Id(), -consumable->Count());
    }
    // Without a given timestamp the removal counts as happening now.
    Modify(change, timestampInMs.value_or(OrvaneEngine::CUnixTime::TimestampInMs()), source, sourceDetail);
}

void CUserOwnedValueEntities::Remove(const CEntities& entities, EEntityModificationSource source, const std::string& sourceDetail,
                                     std::optional<std::int64_t> timestampInMs)
{
    for (const auto& entity : entities)
    {
        Remove(entity, source, sourceDetail, timestampInMs);
    }
}

// Takes a signed change: unlike Add it does not reject a negative count, because that is the form
// in which Remove passes its consumables.
void CUserOwnedValueEntities::Modify(const std::shared_ptr<IValueEntity>& entity, std::int64_t timestampInMs,
                                     EEntityModificationSource source, const std::string& sourceDetail)
{
    if (entity->Id() == EValueEntity::Free)
    {
        return;
    }
    if (_weaponsConfig.TryGetWeaponConfig(entity->Id()))
    {
        RouteWeapon(*entity);
        return;
    }
    auto holding = GetOrCreate(entity->Id());
    holding->Modify(*entity, timestampInMs);
    // Sent after the holding has changed, so the signal pairs the change with the resulting state.
    // The free entity and weapons have returned above and send nothing from here.
    _eventBus.Send(CEntityChangedSignal(entity, holding->GetEntity(), source, sourceDetail));
}

void CUserOwnedValueEntities::RouteWeapon(const IValueEntity& entity)
{
    // Modify calls this only after finding a config for the same id, which is what allows the
    // dereference without a test.
    const CWeaponConfig& weapon = *_weaponsConfig.TryGetWeaponConfig(entity.Id());
    // The premium test comes first, so a premium weapon that also has a tier still takes this
    // branch.
    if (weapon.IsPremium())
    {
        _weapons.AddNewPremiumWeapon();
    }
    else if (weapon.Tier())
    {
        // The second argument is false for a weapon listed in the daily rewards and true for any
        // other.
        _weapons.AddNewBoughtWeapon(weapon.Id(), !_dailyRewardsConfig.HasInRewards(entity.Id()), false);
    }
    else
    {
        _weapons.AddDynamicWeapon(weapon.Id(), _weaponsConfig.GetNextTiers(weapon.Id()), _offers.HasWeaponOffer(entity.Id()));
    }
}

void CUserOwnedValueEntities::OnEntitiesGained(const CEntitiesGainedSignal& signal)
{
    // The holdings change before the rewards are announced, so listeners of CRewardsGainedSignal
    // already find the new values. If Add throws, that signal is not sent.
    Add(signal.Entities, signal.Source, signal.SourceDetail);
    _eventBus.Send(CRewardsGainedSignal(signal.EntityParticles, signal.Source));
}

void CUserOwnedValueEntities::OnEntitiesSpend(const CEntitiesSpendSignal& signal)
{
    Remove(signal.Entities, signal.Source, signal.SourceDetail);
}

CGetTagEntityResponse CUserOwnedValueEntities::OnGetTagEntity(const CGetTagEntityRequest& request)
{
    // The response holds a null pointer when the id's holding is no tag holding; this cast does
    // not throw, unlike the typed GetOwnedEntity.
    return CGetTagEntityResponse(std::dynamic_pointer_cast<CTagOwnedValueEntity>(GetOwnedEntity(request.TagEntity)));
}

} // namespace Morvik
