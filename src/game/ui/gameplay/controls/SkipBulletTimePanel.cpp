/*
 * Shows the skip button while bullet time runs, provided the unlock was met when the latest
 * gameplay mode was activated, and turns a tap into a request on the event bus. A tap hides
 * nothing by itself: the button goes when the bullet-time signal reports the end. Inject must run
 * before Initialize, which subscribes through the injected bus.
 */
#include "game/ui/gameplay/controls/SkipBulletTimePanel.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/gameplay/HudPanel.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CSkipBulletTimePanel);

void CSkipBulletTimePanel::Inject(OrvaneEngine::IEventBus& eventBus, IUnlockConditionManager& unlockConditionManager)
{
    _eventBus = &eventBus;
    _unlockConditionManager = &unlockConditionManager;
}

void CSkipBulletTimePanel::Initialize()
{
    _skipButton->SetAction([this] { SkipBulletTime(); });
    _eventBus->Subscribe(this, &CSkipBulletTimePanel::OnBulletTimeChangeState);
    _eventBus->Subscribe(this, &CSkipBulletTimePanel::OnGameModeActivated);
    SetEnableCanvasGroup(*_canvasGroup, false);
}

bool CSkipBulletTimePanel::IsVisible() const
{
    return _canvasGroup->Alpha() > 0;
}

void CSkipBulletTimePanel::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    // The unlock is read only at a gameplay activation, so one earned during a mission counts from
    // the next activation.
    _isEnable = _unlockConditionManager->IsUnlocked(EUnlockConditionId::SkipBulletTimeUnlock);
    SetEnableCanvasGroup(*_canvasGroup, false);
}

// Signals change nothing until a gameplay activation has found the skip unlocked, as _isEnable
// starts false.
void CSkipBulletTimePanel::OnBulletTimeChangeState(const CBulletTimeSignal& signal)
{
    if (_isEnable)
    {
        SetEnableCanvasGroup(*_canvasGroup, signal.IsActive);
    }
}

void CSkipBulletTimePanel::SkipBulletTime()
{
    _eventBus->ProcessTask(CSkipBulletTimeRequest{});
}

} // namespace Morvik
