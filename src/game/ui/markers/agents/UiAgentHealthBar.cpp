/*
 * Sizes a health bar to a ratio and fades it out on game time. SetValue shows the bar at full
 * alpha and restarts the clock, and each game tick then moves the clock and sets the alpha. Setup
 * must run for each use, as OnReturnToPool ends the tick subscription.
 */
#include "game/ui/markers/agents/UiAgentHealthBar.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiAgentHealthBar);

void CUiAgentHealthBar::Awake()
{
    // The full width is taken before any SetValue shrinks the image, so each ratio applies to the
    // whole bar and not to the last result.
    _originalWidth = CRectTransform::Of(_healthBarImage->Object()).Rect().Size.x;
    Refresh();
}

void CUiAgentHealthBar::Setup()
{
    // A repeated Setup keeps the one subscription; a second would run the fade at double speed.
    if (!_subscriptionId)
    {
        _subscriptionId = _eventBus->Subscribe(this, &CUiAgentHealthBar::GameTimeTick);
    }
}

void CUiAgentHealthBar::SetValue(float ratio)
{
    if (ratio <= 0 || ratio >= 1)
    {
        _hidden = true;
        Refresh();
        return;
    }
    _hidden = false;
    Refresh();
    auto& bar = CRectTransform::Of(_healthBarImage->Object());
    // A bar 80 wide at ratio 0.25 becomes 20 wide.
    bar.SetSizeWithCurrentAnchors(0, _originalWidth * ratio);
    _showDuration = 0;
    _canvasGroup->SetAlpha(1);
}

void CUiAgentHealthBar::GameTimeTick(const CGameTimeTickSignal& signal)
{
    if (_hidden)
    {
        return;
    }
    _showDuration += signal.DeltaTime;
    float alpha = 1;
    if (_showDuration > _showTimeInSec + _hideTimeInSec)
    {
        alpha = 0;
    }
    else if (_showDuration >= _showTimeInSec)
    {
        // With 1.5 seconds shown and 0.5 fading, a clock at 1.75 gives 1 - 0.25 / 0.5, or half
        // alpha.
        alpha = 1 - (_showDuration - _showTimeInSec) / _hideTimeInSec;
    }
    _canvasGroup->SetAlpha(alpha);
}

void CUiAgentHealthBar::SetVisibility(EUiEnemyVisibility visibility)
{
    _visibility = visibility;
    Refresh();
}

void CUiAgentHealthBar::Refresh()
{
    // Switches the background's object, and leaves the alpha and the clock alone, so a view change
    // does not restart the fade.
    _bgImage->Object().SetActive(!_hidden && _visibility != EUiEnemyVisibility::NotVisible);
}

void CUiAgentHealthBar::Show()
{
    _hidden = false;
    Refresh();
}

void CUiAgentHealthBar::Hide()
{
    _hidden = true;
    Refresh();
}

void CUiAgentHealthBar::OnReturnToPool()
{
    if (_subscriptionId)
    {
        _eventBus->Unsubscribe(*_subscriptionId);
        _subscriptionId.reset();
    }
}

bool CUiAgentHealthBar::IsShown() const
{
    return _bgImage->Object().ActiveSelf();
}

float CUiAgentHealthBar::Alpha() const
{
    return _canvasGroup->Alpha();
}

} // namespace Morvik
