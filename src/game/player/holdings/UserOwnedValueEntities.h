#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Errors.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/player/holdings/OwnedValueEntity.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CDailyRewardsConfigBase;
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class COwnedEntityFactory;
class CUserOffers;
class CUserWeapons;
struct CEntitiesGainedSignal;
struct CEntitiesSpendSignal;
struct CGetTagEntityRequest;
struct CGetTagEntityResponse;

/// The player's holdings of value entities: currencies, time-limited possessions and owned flags. Features change
/// them only by sending CEntitiesGainedSignal and CEntitiesSpendSignal; each applied change is announced with
/// CEntityChangedSignal. A weapon that arrives as a value entity goes to the weapons instead.
class CUserOwnedValueEntities final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EValueEntity = ServerData::EValueEntity;
    using EEntityModificationSource = ServerData::EEntityModificationSource;
    using CEntities = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    CUserOwnedValueEntities(const ServerData::CDailyRewardsConfigBase& dailyRewardsConfig, COwnedEntityFactory& entityFactory,
                            const ServerData::CWeaponsConfigBase& weaponsConfig, CUserWeapons& weapons, OrvaneEngine::IEventBus& eventBus,
                            CUserOffers& offers);

    void Initialize() override;

    /// A weapon's id gives a fresh tag holding telling whether the weapon is owned at any tier; any other id the
    /// stored holding, made on first use.
    std::shared_ptr<IOwnedValueEntity> GetOwnedEntity(EValueEntity id);
    /// The same as the expected kind; throws CCastError when the holding is of another kind.
    template <class T>
    std::shared_ptr<T> GetOwnedEntity(EValueEntity id)
    {
        auto holding = std::dynamic_pointer_cast<T>(GetOwnedEntity(id));
        if (!holding)
        {
            throw Platform::CCastError("the holding of " + Platform::EnumName(id) + " is not a " + Platform::TypeName<T>());
        }
        return holding;
    }
    /// The stored holding as a consumable, without the weapon test.
    std::shared_ptr<CConsumableOwnedValueEntity> GetConsumable(EValueEntity id);
    /// True for the free price; else the holding of the entity's id decides, now.
    bool HaveEntity(const ServerData::IValueEntity& entity);

    /// Applies the stored records in order; holdings without a record keep their values. Null changes nothing.
    void Setup(const std::vector<SOwnedEntityRecord>* records);
    void Sync(const SOwnedEntityRecord& record);

    void Add(const std::shared_ptr<ServerData::IValueEntity>& entity, EEntityModificationSource source, const std::string& sourceDetail);
    void Add(const CEntities& entities, EEntityModificationSource source, const std::string& sourceDetail);
    void Remove(const std::shared_ptr<ServerData::IValueEntity>& entity, EEntityModificationSource source, const std::string& sourceDetail,
                std::optional<std::int64_t> timestampInMs = {});
    void Remove(const CEntities& entities, EEntityModificationSource source, const std::string& sourceDetail,
                std::optional<std::int64_t> timestampInMs = {});
    void Modify(const std::shared_ptr<ServerData::IValueEntity>& entity, std::int64_t timestampInMs, EEntityModificationSource source,
                const std::string& sourceDetail);

    /// Every holding made so far, in the order made (read by the save and server mappers).
    std::vector<std::shared_ptr<IOwnedValueEntity>> OwnedEntities() const;

private:
    std::shared_ptr<IOwnedValueEntity> GetOrCreate(EValueEntity id);
    void RouteWeapon(const ServerData::IValueEntity& entity);
    void OnEntitiesGained(const CEntitiesGainedSignal& signal);
    void OnEntitiesSpend(const CEntitiesSpendSignal& signal);
    CGetTagEntityResponse OnGetTagEntity(const CGetTagEntityRequest& request);

    const ServerData::CDailyRewardsConfigBase& _dailyRewardsConfig;
    COwnedEntityFactory& _entityFactory;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    CUserWeapons& _weapons;
    OrvaneEngine::IEventBus& _eventBus;
    CUserOffers& _offers;
    Platform::COrderedMap<EValueEntity, std::shared_ptr<IOwnedValueEntity>> _entities;
};

} // namespace Morvik
