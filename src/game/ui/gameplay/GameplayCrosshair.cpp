/*
 * Keeps one icon's visibility in step with three event-bus signals. The loading screen's hiding
 * opens a mission window and shows the icon, the mission's end closes the window and hides it, and
 * gun state changes in between pick the visibility.
 */
#include "game/ui/gameplay/GameplayCrosshair.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CGameplayCrosshair);

void CGameplayCrosshair::Initialize()
{
    _eventBus->Subscribe(this, &CGameplayCrosshair::OnGunAnimatorStateChanged);
    _eventBus->Subscribe(this, &CGameplayCrosshair::OnMissionLoaded);
    _eventBus->Subscribe(this, &CGameplayCrosshair::OnMissionEnd);
}

void CGameplayCrosshair::SetActive(bool active)
{
    _crosshairIcon->SetActive(active);
}

void CGameplayCrosshair::OnMissionLoaded(const CLoadingScreenHiddenSignal&)
{
    _isMissionRunning = true;
    SetActive(true);
}

void CGameplayCrosshair::OnMissionEnd(const CMissionEndSignal&)
{
    _isMissionRunning = false;
    SetActive(false);
}

void CGameplayCrosshair::OnGunAnimatorStateChanged(const CGunAnimateChanged& signal)
{
    // Outside the window gun states are dropped, so a late return to Idle cannot bring the icon
    // back.
    if (!_isMissionRunning)
    {
        return;
    }
    SetActive(signal.State == EGunAnimatorState::Idle || signal.State == EGunAnimatorState::Reload);
}

} // namespace Morvik
