/*
 * Decides, just before a mission starts, whether to send the signal that opens the try-a-rifle
 * menu in its place. TryOpenMenu drops out on the cheap conditions first, then takes the due offer
 * from GetOfferToShow and sends it along with the chapter and mission configs. The offer comes
 * from the rotation that CWeaponsOfferPopUpMenuHandler keeps, and asking for it does not use up
 * its turn. Its false result leaves the mission to the caller.
 */
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"

#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/DebugConfig.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/offers/IDynamicOffer.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/player/weapons/UserWeapons.h"

#include <algorithm>

namespace Morvik
{

using ServerData::EMissionType;

void CTryOfferGunMenuTriggerController::Inject(CWeaponsOfferPopUpMenuHandler* weaponsOfferHandler, CNewGamePlusProvider& newGamePlus,
                                               CUserWeaponOffers& weaponOffers, CUser& user,
                                               const ServerData::CWeaponsConfig& weaponsConfig, OrvaneEngine::IEventBus& eventBus,
                                               CDebugConfig* debugConfig)
{
    _weaponsOfferHandler = weaponsOfferHandler;
    _newGamePlus = &newGamePlus;
    _weaponOffers = &weaponOffers;
    _user = &user;
    _weaponsConfig = &weaponsConfig;
    _eventBus = &eventBus;
    _debugConfig = debugConfig;
}

bool CTryOfferGunMenuTriggerController::TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig,
                                                    const ServerData::CMissionConfig& missionConfig) const
{
    if (!CDebugConfig::PopUpsShown(_debugConfig))
    {
        return false;
    }
    // A second pass through the campaign, a defend mission and a duel are played with the player's own rifle.
    const EMissionType type = missionConfig.Type();
    if (_newGamePlus->IsActive() || type == EMissionType::Grinding || type == EMissionType::Duel)
    {
        return false;
    }
    auto offer = GetOfferToShow();
    if (!offer)
    {
        return false;
    }
    // A bank bundle in the rotation has no rifle to try.
    if (const auto* dynamic = dynamic_cast<const IDynamicOffer*>(offer.get()); dynamic && dynamic->TrayIcon() == ETrayIcon::BankBundle)
    {
        return false;
    }
    // The two configs are passed by address and the offer is moved out, so do not read offer after
    // this line.
    _eventBus->Send(COpenTryOfferGunPopUpMenuSignal({&chapterConfig, &missionConfig}, std::move(offer)));
    return true;
}

std::shared_ptr<IOffer> CTryOfferGunMenuTriggerController::GetOfferToShow() const
{
    if (!_weaponsOfferHandler || _weaponOffers->Offers().empty())
    {
        return nullptr;
    }
    // The mission about to start is the one after those completed.
    auto offer = _weaponsOfferHandler->GetOfferToShow(_weaponsOfferHandler->GetCountPlayedMissions() + 1);
    if (!offer)
    {
        return nullptr;
    }
    // Kept in a local so that the iterator found below and rewards.end() belong to the same
    // container.
    const auto rewards = offer->Rewards();
    const auto weapon = std::ranges::find_if(rewards, [](const auto& reward)
                                             { return dynamic_cast<const ServerData::CTagValueEntity*>(reward.get()) != nullptr; });
    // The first tag reward decides: its id must name a weapon in the config. With no such reward,
    // or an id the config does not know, there is no rifle to try and the result is null.
    const auto* config = weapon != rewards.end() ? _weaponsConfig->TryGetWeaponConfig((*weapon)->Id()) : nullptr;
    if (!config)
    {
        return nullptr;
    }
    // The list is read and not changed here, so repeated calls give the same answer until the
    // rifle's id is added to it.
    const auto& shown = _user->Weapons().ShownTryGunOffersForChapter();
    return std::ranges::find(shown, config->Id()) == shown.end() ? offer : nullptr;
}

} // namespace Morvik
