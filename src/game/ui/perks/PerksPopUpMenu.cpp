/*
 * Runs the perks pop-up from opening to a usable OK button. Each opening locks the button, starts
 * a task that brings it back, and sets the no-perks line from the user's active perks. While the
 * menu is open, perk signals refresh that line again; the button's wait does not depend on them.
 */
#include "game/ui/perks/PerksPopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/perks/UserPerks.h"

namespace Morvik
{

using namespace Platform;

void CPerksPopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                             CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
}

EInputLockLayer CPerksPopUpMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

void CPerksPopUpMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // Subscribed once here and not per opening, so the handler itself has to check whether the
    // menu is showing.
    Bus().Subscribe(this, &CPerksPopUpMenu::OnPerkStatusChanged);
}

void CPerksPopUpMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Locking comes before the task starts, because the task's last act is to unlock; the other
    // way round, a task that ended at once would leave the button locked.
    SetOkButtonEnabled(false);
    ShowOkButtonLater().CancelledBy(CtsProvider().Token()).OwnedBy(*this).Forget();
    RefreshNoPerksText();
}

CTask<> CPerksPopUpMenu::ShowOkButtonLater()
{
    // Pause or slow motion notwithstanding, and also when the wait is cut short, the button comes back; a menu that
    // is gone has no button left to bring back.
    CScopeGuard enable(
        [this]
        {
            if (IsAlive())
            {
                SetOkButtonEnabled(true);
            }
        });
    co_await DelayUnscaled(ButtonDelay);
    // The fade changes only the alpha, so the button stays unpressable until the guard runs at the
    // end: 2 + 0.5 = 2.5 seconds after opening when nothing cuts it short.
    co_await OrvaneEngine::CUiComponentTweenExtensions::DOFade(*_okButtonGroup, 1, ButtonFadeDuration).SetUnscaled();
}

void CPerksPopUpMenu::SetOkButtonEnabled(bool enabled)
{
    _okButtonGroup->SetAlpha(enabled ? 1.0f : 0.0f);
    _okButtonGroup->SetInteractable(enabled);
    _okButtonGroup->SetBlocksRaycasts(enabled);
}

void CPerksPopUpMenu::RefreshNoPerksText()
{
    const bool anyActive = !_user->Perks().GetActivePerks().empty();
    // The empty colour is white with alpha 0, so the line fades without passing through another
    // tint.
    OrvaneEngine::CUiComponentTweenExtensions::DOColor(*_noPerksText, anyActive ? _emptyColor : SColor::White(), TextFadeDuration, true);
}

void CPerksPopUpMenu::OnPerkStatusChanged(const CPerkStatusChangedSignal&)
{
    // A change that comes while the menu is closed can be skipped, since the next opening reads
    // the active perks afresh.
    if (IsActiveAndEnabled())
    {
        RefreshNoPerksText();
    }
}

REGISTER_COMPONENT(CPerksPopUpMenu);

} // namespace Morvik
