#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/dialogs/BaseDialogContent.h"
#include "game/ui/dialogs/weapons/PreMissionChain.h"

#include <optional>

namespace Morvik
{

class CMissionEnterInternetChecker;

/// After the way to the armory: the rifle is now ready for the mission, and a play button starts it for its energy.
class CWeaponMissionReadyDialogContent final : public CBaseDialogContent<CWeaponMissionReadyDialogSignal>
{
public:
    /// The sprite written after the ready message.
    static constexpr std::string_view ReadyTickSprite = "dialogs/tick";

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                CSubscriptionTryGunMenuTriggerController& subscriptionTryGun, CTryOfferGunMenuTriggerController& tryOfferGun,
                CLuckyWheelMenuTrigger& luckyWheel, CMissionEnterInternetChecker& internetChecker, CUser& user);
    void Show(std::shared_ptr<const IDialogSignal> signal) override;

private:
    void PlayMission();

    Platform::CRef<CUiBuyButton> _playMissionButton;

    std::optional<CPreMissionChain> _preMissionChain;
    Platform::CServiceRef<CMissionEnterInternetChecker> _internetChecker;

    AUTHORED_FIELDS_EXTEND(CWeaponMissionReadyDialogContent, CBaseDialogContentCore, _playMissionButton)
};

} // namespace Morvik
