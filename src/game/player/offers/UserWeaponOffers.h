#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CUserOffers;
class CUserWeapons;
class IOffer;

/// The offers that sell a weapon the player may still be offered, by weapon, with the bank bundles that have
/// purchases left; the weapon tray icons and the weapon pop-ups read them.
class CUserWeaponOffers final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUserWeaponOffers(const ServerData::CWeaponsConfigBase& weaponsConfig, CUserWeapons& weapons, CUserOffers& offers,
                      OrvaneEngine::IEventBus& eventBus)
        : _weaponsConfig(weaponsConfig), _weapons(weapons), _offers(offers), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    /// The registered weapon offers and bundles, in the collection's order.
    const std::vector<std::shared_ptr<IOffer>>& Offers() const { return _list; }
    void RefreshWeaponOffers();
    bool TryGetWeaponOffer(ServerData::EWeaponId weaponId, std::shared_ptr<IOffer>& offer) const;

private:
    bool HasOwnedNonWeaponTag(const IOffer& offer) const;
    void RegisterBundleOffer(const std::shared_ptr<IOffer>& offer);
    void RegisterWeaponOffer(const std::shared_ptr<IOffer>& offer);

    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    CUserWeapons& _weapons;
    CUserOffers& _offers;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::COrderedMap<ServerData::EWeaponId, std::shared_ptr<IOffer>> _byWeapon;
    std::vector<std::shared_ptr<IOffer>> _list;
};

} // namespace Morvik
