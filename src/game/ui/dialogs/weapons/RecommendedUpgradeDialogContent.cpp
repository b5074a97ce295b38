/*
 * Offers two ways on from a weapon recommendation: go to the recommended part, or run the upgrade
 * action that the signal carries. Both read the signal when a button is pressed, so each showing
 * acts on its own data.
 */
#include "game/ui/dialogs/weapons/RecommendedUpgradeDialogContent.h"

#include "platform/content/Template.h"
#include "engine//events/EventBus.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/translation/ITranslation.h"
#include "game/player/User.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"

namespace Morvik
{

void CRecommendedUpgradeDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _goToRecommendedButton->SetAction([this] { GoToRecommended(); });
    _upgradeButton->SetAction([this] { Upgrade(); });
}

void CRecommendedUpgradeDialogContent::GoToRecommended()
{
    // The go-to closes the dialog on its way to the part.
    EventBus().Send(CGotoRecommendedWeaponPartSignal(EGotoDataSource::RecommendedUpgradeDialog, SignalReaction().RecommendedPartType));
}

void CRecommendedUpgradeDialogContent::Upgrade()
{
    // Copied before closing, so the call below does not depend on the dialog still holding its
    // signal.
    auto upgrade = SignalReaction().UpgradeAction;
    CloseDialog();
    // The action may be empty, and calling an empty std::function throws; the button then only
    // closes the dialog.
    if (upgrade)
    {
        upgrade();
    }
}

REGISTER_COMPONENT(CRecommendedUpgradeDialogContent);

} // namespace Morvik
