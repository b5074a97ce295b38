/*
 * Turns completed missions into a paced rotation of offers on the main menu. A completed mission
 * only raises a flag; the next main menu load that passes the checks asks GetOfferToShow for the
 * due offer, moves the saved place on and queues Present, which picks the pop-up by the kind of
 * offer. The place is kept unwrapped when saved and is wrapped at the next lookup, so the offer
 * list may grow or shrink in between.
 */
#include "game/ui/popups/WeaponsOfferPopUpMenuHandler.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignIds.h"
#include "data/values/EGlobalVariable.h"
#include "services/cloud/RemoteConfigValue.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

REGISTER_COMPONENT(CWeaponsOfferPopUpMenuHandler);

void CWeaponsOfferPopUpMenuHandler::Inject(ITutorialRectsProvider& tutorialRects, CUserWeaponOffers& weaponOffers, CUser& user,
                                           ILazyStartupQueue& lazyStartupQueue, IRemoteConfig& remoteConfig,
                                           Tessaro::IPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig)
{
    _tutorialRects = &tutorialRects;
    _weaponOffers = &weaponOffers;
    _user = &user;
    _lazyStartupQueue = &lazyStartupQueue;
    _remoteConfig = &remoteConfig;
    _purchasing = &purchasing;
    _eventBus = &eventBus;
    _debugConfig = debugConfig;
}

void CWeaponsOfferPopUpMenuHandler::Initialize()
{
    _eventBus->Subscribe(this, &CWeaponsOfferPopUpMenuHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CWeaponsOfferPopUpMenuHandler::OnMissionCompleted);
    // Must run before the first lookup, which would otherwise start from place 0 instead of the
    // saved one.
    const int stored = _user->GlobalVariables().GetOrCreate(EGlobalVariable::NextWeaponOfferIndex).IntValue();
    // A damaged or hand-edited save may hold a negative place; the rotation then starts again.
    _nextOfferIndex = stored < 0 ? 0 : stored;
}

// Index 7 in a list of 3 gives 1. An empty list gives 0, which also avoids a division by zero, so
// the caller must check for an empty list before using the result.
int CWeaponsOfferPopUpMenuHandler::WrapIndex(int index, int count)
{
    if (count <= 0 || index < 0)
    {
        return 0;
    }
    // Whole numbers: a remainder taken in floats could round a large stored place onto the list's end.
    return index % count;
}

// Other mission types, such as grinding and duels, are not added, so playing them does not bring
// the next offer closer.
int CWeaponsOfferPopUpMenuHandler::GetCountPlayedMissions() const
{
    const auto& campaign = _user->PlayModes().GetCampaign();
    return campaign.GetCompletedMissions(ServerData::EMissionType::Normal) +
           campaign.GetCompletedMissions(ServerData::EMissionType::Bosses);
}

std::shared_ptr<IOffer> CWeaponsOfferPopUpMenuHandler::GetOfferToShow(int customMissionTier)
{
    const int missions = customMissionTier < 0 ? GetCountPlayedMissions() : customMissionTier;
    // Due at 16, 21, 26 and so on; at 18 the remainder is 2 and nothing is due. The lower bound is
    // needed as well: 11 missions would give -5 % 5 == 0 and pass as due.
    if (missions < FirstOfferMission || (missions - FirstOfferMission) % OfferEveryMissions != 0)
    {
        return nullptr;
    }
    const auto& offers = _weaponOffers->Offers();
    if (offers.empty())
    {
        return nullptr;
    }
    // The wrapped place is written back to the field, so with 3 offers a place of 3 becomes 0
    // here. It is not advanced, so a lookup before the mission and one after it find the same
    // place.
    _nextOfferIndex = WrapIndex(_nextOfferIndex, static_cast<int>(offers.size()));
    return offers[static_cast<std::size_t>(_nextOfferIndex)];
}

void CWeaponsOfferPopUpMenuHandler::OnMissionCompleted(const CPlaymodeMissionCompletedSignal&)
{
    _isWaitingForExecute = true;
}

void CWeaponsOfferPopUpMenuHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // Returning here keeps the flag set, so an offer held back because purchasing is not ready yet
    // gets another try at the next main menu load.
    if (!_isWaitingForExecute || !GameModeQueries::IsMainMenu(signal.GameMode.get()) || !CDebugConfig::PopUpsShown(_debugConfig) ||
        !_purchasing->IsInitialized())
    {
        return;
    }
    // A negative argument means the player's own count, which already includes the mission just
    // completed. That is why the try-gun menu asks with the count plus one beforehand: 15
    // completed asks for 16.
    auto offer = GetOfferToShow(-1);
    if (!offer)
    {
        return;
    }
    Platform::LogInfo("The weapon offer rotation brings {} (place {} of {}) at {} missions", offer->Guid(), _nextOfferIndex,
                      _weaponOffers->Offers().size(), GetCountPlayedMissions());
    // The turn is used up when the offer is queued, not when it is shown, so a bundle that Present
    // drops is skipped until the rotation comes round again. The saved value may equal the list's
    // size.
    ++_nextOfferIndex;
    _user->GlobalVariables().SetVariable(EGlobalVariable::NextWeaponOfferIndex, _nextOfferIndex);
    _isWaitingForExecute = false;
    // The action holds its own shared pointer, so the offer stays alive until the queue runs it,
    // even if the rotation's list has changed by then.
    _lazyStartupQueue->AddAction(
        std::make_unique<CCommonStartupAction>([this, offer = std::move(offer)] { Present(offer); }, PopupPriority));
}

void CWeaponsOfferPopUpMenuHandler::Present(const std::shared_ptr<IOffer>& offer)
{
    const auto* dynamic = dynamic_cast<const CDynamicOffer*>(offer.get());
    if (dynamic && dynamic->TrayIcon() == ETrayIcon::BankBundle)
    {
        // Variant 0 turns the bundle pop-up off; nothing is shown in its place.
        if (_remoteConfig->GetValue(ERemoteConfigKey::BankBundleVariant).IntValue == 0)
        {
            return;
        }
        // A rect that is not registered becomes an empty reference, so the signal is still sent
        // without it.
        const auto rectObject = [this](ETutorialRect id)
        {
            auto* rect = _tutorialRects->GetRect(id);
            return rect ? Platform::CRef<Platform::CObject>(rect->Object()) : Platform::CRef<Platform::CObject>();
        };
        _eventBus->Send(COpenBankBundlePopUpSignal(rectObject(ETutorialRect::BankBundleTrayIcon), offer,
                                                   rectObject(ETutorialRect::BanBundlePulseTransform)));
        return;
    }
    _eventBus->Send(COpenWeaponPopUpOfferMenuSignal(offer));
}

} // namespace Morvik
