/*
 * Moves a hostage from bystander to freed through two flags that are only ever set, not cleared.
 * StartRescue lets the rope take bullets; after that the rope reports its hit through
 * OnBindingShot, while hits on the body arrive through OnPlayerHit. The animator, the marker and
 * the event bus may each be absent, and the flags still advance without them.
 */
#include "game/hostages/Hostage.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/logging/OrvaneException.h"
#include "game/hostages/HostageAnimator.h"
#include "game/hostages/HostageBinding.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/targets/ShowAgent.h"

namespace Morvik
{

REGISTER_COMPONENT(CHostage);

void CHostage::ShowMarker(IShowAgent* marker, CGameCameraController& cameraController)
{
    if (!_headUiAnchor || !_handsUiAnchor)
    {
        throw OrvaneEngine::COrvaneException("CHostage '" + Object().Name() + "' has missing UI anchor references!");
    }
    _marker = marker;
    if (auto* hostageMarker = dynamic_cast<IShowAgentHostage*>(marker))
    {
        hostageMarker->Setup(cameraController, _headUiAnchor, _handsUiAnchor);
    }
}

CHostageBinding& CHostage::Binding() const
{
    return *_binding;
}

void CHostage::StartRescue()
{
    if (_animator)
    {
        _animator->SetWaitingResque(true);
    }
    _canBeFreed = true;
    _binding->EnableCollider();
    if (auto* hostageMarker = dynamic_cast<IShowAgentHostage*>(_marker.Get()))
    {
        hostageMarker->SwitchToHandcuffs();
    }
}

void CHostage::OnPlayerHit()
{
    // The flag stays set once the hostage is freed, so a body hit fails the mission neither during
    // the rescue nor after it.
    if (!_canBeFreed && _eventBus)
    {
        _eventBus->Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::AllyEliminated));
    }
}

void CHostage::OnBindingShot()
{
    // A further hit on the rope ends here, so the freed signal goes out only once per hostage.
    if (!_canBeFreed || _isFreed)
    {
        return;
    }
    _isFreed = true;
    if (_eventBus)
    {
        _eventBus->Send(CHostageFreedSignal());
    }
    // The reference is emptied before the marker switches, so Marker() gives null from here on.
    if (auto* hostageMarker = dynamic_cast<IShowAgentHostage*>(std::exchange(_marker, nullptr).Get()))
    {
        hostageMarker->SwitchToSaved();
    }
    if (_animator)
    {
        _animator->SetWaitingResque(false);
    }
}

} // namespace Morvik
