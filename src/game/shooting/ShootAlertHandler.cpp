#include "game/shooting/ShootAlertHandler.h"

#include "engine/events/EventBus.h"
#include "game/hits/IImpactable.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shooting/Raycaster.h"

namespace Morvik
{

CShootAlertHandler::CShootAlertHandler(OrvaneEngine::IEventBus& eventBus)
{
    _alerting.reserve(CRaycaster::MaxImpactables);
    eventBus.Subscribe(this, &CShootAlertHandler::OnGameModeDeactivated);
}

void CShootAlertHandler::TryAlert()
{
    if (!_triggerImpactables)
    {
        return;
    }
    // Alerting may move agents and so change what the shot's buffer would hold next; walk a copy of the pointers.
    _alerting.assign(_triggerImpactables->Items.begin(), _triggerImpactables->Items.end());
    _triggerImpactables = nullptr;
    for (IImpactable* impactable : _alerting)
    {
        if (auto* alertable = dynamic_cast<IAlertableObject*>(impactable))
        {
            alertable->TryAlert();
        }
    }
}

void CShootAlertHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (signal.GameMode && signal.GameMode->Id() == EGameMode::GamePlay)
    {
        _triggerImpactables = nullptr;
    }
}

} // namespace Morvik
