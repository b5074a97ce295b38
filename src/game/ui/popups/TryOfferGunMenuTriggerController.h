#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/ui/popups/WeaponsOfferPopUpMenuHandler.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CCampaignChapterConfig;
class CMissionConfig;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CUser;
class IOffer;
struct CDebugConfig;

/// Before a campaign mission at which a rifle offer is due, asks the player once per rifle to play it with that rifle:
/// the one the weapon offer pop-up sells after the mission. When it opens its menu the menu starts the mission once the
/// player has chosen. The container resolves what it takes by type, so this header brings those types whole.
class CTryOfferGunMenuTriggerController final
{
public:
    /// Without the scene's weapon offer schedule nothing is ever due; without the build's debug settings the pop-ups
    /// are on.
    void Inject(CWeaponsOfferPopUpMenuHandler* weaponsOfferHandler, CNewGamePlusProvider& newGamePlus, CUserWeaponOffers& weaponOffers,
                CUser& user, const ServerData::CWeaponsConfig& weaponsConfig, OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig);

    /// True when it asked for its menu for this mission; the caller then leaves the mission to it.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const;
    /// The weapon offer due at the mission after the player's completed ones, when its rifle was not asked yet in this
    /// chapter; else null.
    std::shared_ptr<IOffer> GetOfferToShow() const;

private:
    Platform::CRef<CWeaponsOfferPopUpMenuHandler> _weaponsOfferHandler;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<CUserWeaponOffers> _weaponOffers;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    CDebugConfig* _debugConfig = nullptr;
};

} // namespace Morvik
