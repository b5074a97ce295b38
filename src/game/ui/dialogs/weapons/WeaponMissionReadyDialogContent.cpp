/*
 * Tells the player that the rifle is ready and lets the mission be started from a priced button.
 * Show sets up the message and the button anew each time a signal is present. A press passes the
 * internet condition and the price before PlayMission closes the dialog and hands the mission to
 * the pre-mission chain, which Inject must have built by then.
 */
#include "game/ui/dialogs/weapons/WeaponMissionReadyDialogContent.h"

#include "platform/content/Template.h"
#include "engine//translation/ITranslation.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignConfig.h"
#include "game/player/User.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"

namespace Morvik
{

void CWeaponMissionReadyDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                              OrvaneEngine::ITranslation& translation,
                                              CSubscriptionTryGunMenuTriggerController& subscriptionTryGun,
                                              CTryOfferGunMenuTriggerController& tryOfferGun, CLuckyWheelMenuTrigger& luckyWheel,
                                              CMissionEnterInternetChecker& internetChecker, CUser& user)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _preMissionChain.emplace(subscriptionTryGun, tryOfferGun, luckyWheel, eventBus, user);
    _internetChecker = &internetChecker;
}

void CWeaponMissionReadyDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    CBaseDialogContentCore::Show(std::move(signal));
    // Without a signal there is no mission to play, so the message and the button are left as they
    // were.
    if (!HasSignal())
    {
        return;
    }
    // A missing translation gives an empty text, and the message is then the tick sprite alone
    // after two spaces.
    const std::string ready = Translation().GetText("Weapon.State.IsReadyForMission").value_or(std::string());
    SetDialogMessage(ready + "  <sprite name=\"" + std::string(ReadyTickSprite) + "\">");
    // The button itself deals with the price; PlayMission is only its success action and charges
    // nothing.
    _playMissionButton->SetPrice(ServerData::CCampaignConfig::EnterPrice());
    _playMissionButton->SetSuccessAction([this] { PlayMission(); });
    // Without a connection where the game asks for one, the internet check takes over and plays the mission itself
    // once connected, by pressing this button again past the check.
    _playMissionButton->SetCondition([this] { return !_internetChecker->CanBlockEnterMission(); }, [this]
                                     { _internetChecker->TryConnectAndPlay([this] { _playMissionButton->InvokeClickAction(true); }); });
}

void CWeaponMissionReadyDialogContent::PlayMission()
{
    // Taken as a copy while the signal is still held, since the dialog is closed before the chain
    // runs.
    const SMissionPlayData playData = SignalReaction().PlayData;
    CloseDialog();
    _preMissionChain->Run(playData);
}

REGISTER_COMPONENT(CWeaponMissionReadyDialogContent);

} // namespace Morvik
