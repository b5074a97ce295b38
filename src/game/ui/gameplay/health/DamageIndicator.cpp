/*
 * Runs one pooled arrow through its life: Setup turns it, subscribes it to the game-time tick and
 * makes it opaque, and the ticks fade it until it asks its handler to take it back. Going back to
 * the pool drops the subscription, so a resting arrow gets no ticks.
 */
#include "game/ui/gameplay/health/DamageIndicator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/ui/gameplay/health/DamageIndicatorHandler.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CDamageIndicator);
REGISTER_COMPONENT(CDamageIndicatorPool);

void CDamageIndicator::Setup(quat rotation, CDamageIndicatorHandler& handler)
{
    _damageIndicatorHandler = &handler;
    Object().Transform().SetRotation(rotation);
    _eventGuid = _eventBus->Subscribe(this, &CDamageIndicator::OnGameTimeTick);
    _showTime = VisibleTime;
    _canvasGroup->SetAlpha(1);
}

void CDamageIndicator::OnReturnToPool()
{
    if (_eventGuid)
    {
        _eventBus->Unsubscribe(*_eventGuid);
        _eventGuid.reset();
    }
    _damageIndicatorHandler = nullptr;
}

float CDamageIndicator::Alpha() const
{
    return _canvasGroup->Alpha();
}

void CDamageIndicator::OnGameTimeTick(const CGameTimeTickSignal& signal)
{
    _showTime -= signal.DeltaTime;
    if (_showTime <= 0)
    {
        if (auto* handler = _damageIndicatorHandler.Get())
        {
            handler->Return(*this);
        }
        return;
    }
    // The factor is one over VisibleTime and must change with it: 1.5 seconds left give an alpha
    // of 0.75.
    _canvasGroup->SetAlpha(_showTime * 0.5f);
}

} // namespace Morvik
