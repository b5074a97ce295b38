/*
 * Plays the room's entrance as three coroutines side by side, for the panel, the chests and the
 * footer, with input locked until all have ended. PrepareShowAnimation has to come first, as it
 * sets the starting places from which the slides run. One cancellation source covers the whole
 * entrance; a new preparation, a new play or the component's destruction cancels it. A cancelled
 * entrance ends with the panel at its resting place, if the panel still exists.
 */
#include "game/ui/chestroom/ChestRoomMenuAnimation.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/ui/chestroom/ChestRoomChestsManager.h"
#include "game/ui/chestroom/ChestRoomFooterManager.h"

#include <vector>

namespace Morvik
{

using namespace Platform;

namespace ChestRoomMenuAnimationDetail
{
CTask<> WaitUnscaled(double seconds)
{
    co_await DelayUnscaled(seconds);
}
} // namespace ChestRoomMenuAnimationDetail

CChestRoomMenuAnimation::CChestRoomMenuAnimation()
    : _animationInputLock(std::make_unique<CInputLock>(InputLockName, EInputLockLayer::FullscreenOverlay, true))
{
}

// Defined here because the header only forward-declares CInputLock, and the unique_ptr needs the
// full type to delete it.
CChestRoomMenuAnimation::~CChestRoomMenuAnimation() = default;

void CChestRoomMenuAnimation::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider)
{
    _eventSystem = &eventSystem;
    _ctsProvider = &ctsProvider;
}

void CChestRoomMenuAnimation::Awake()
{
    // Must be read before anything moves the panel: every slide ends at this position.
    _initialBestPrizePosition = _bestPrizePanelTransform->AnchoredPosition();
}

void CChestRoomMenuAnimation::PrepareShowAnimation()
{
    CancelEntrance();
    // With the default offset of 400, a panel that rests at y -100 starts at y 300 and slides
    // down.
    _bestPrizePanelTransform->SetAnchoredPosition(_initialBestPrizePosition + vec2(0, _bestPrizeStartOffsetY));
    _bestPrizePanelTransform->Object().SetActive(false);
    _chestsManager->PrepareAppear();
}

void CChestRoomMenuAnimation::CancelEntrance()
{
    if (_showAnimationCts)
    {
        _showAnimationCts->Cancel();
        _showAnimationCts.reset();
    }
}

// The token passed in is not used. The entrance runs on its own linked source, so CancelEntrance
// can stop it alone.
CTask<> CChestRoomMenuAnimation::PlayShowAnimationAsync(CCancellationToken)
{
    CancelEntrance();
    _showAnimationCts = _ctsProvider->GetNewLinkedCts();
    const CCancellationToken token = _showAnimationCts->Token();
    _eventSystem->AddInputLocker(*_animationInputLock);
    _isPlaying = true;
    // The guard releases the lock however the coroutine ends, by finishing, by an exception or by
    // being destroyed. The event system may be gone by then, hence the test.
    CScopeGuard unlock(
        [this]
        {
            _isPlaying = false;
            if (_eventSystem)
            {
                _eventSystem->RemoveInputLocker(*_animationInputLock);
            }
        });
    _bestPrizePanelTransform->Object().SetActive(true);
    std::vector<CTask<>> parts;
    parts.push_back(SlideBestPrizeIn(token));
    parts.push_back(_chestsManager->PlayAppearStaggeredAsync(_chestAppearDelayStep, token));
    parts.push_back(SlideFooterIn(token));
    try
    {
        co_await WhenAll(std::move(parts));
    }
    catch (const CTaskCancelled&)
    {
        // The room's teardown takes the panel before this component: then there is nothing to put back.
        if (_bestPrizePanelTransform)
        {
            _bestPrizePanelTransform->SetAnchoredPosition(_initialBestPrizePosition);
        }
    }
}

CTask<> CChestRoomMenuAnimation::SlideBestPrizeIn(CCancellationToken token)
{
    // The tween's callback holds its own reference and tests it at each step, since the panel may
    // be destroyed while the tween runs.
    CRef<CRectTransform> panel = _bestPrizePanelTransform;
    CTween slide = TweenValue<vec2>(*this, panel->AnchoredPosition(), _initialBestPrizePosition, _bestPrizeSlideDuration,
                                    [panel](vec2 position)
                                    {
                                        if (panel)
                                        {
                                            panel->SetAnchoredPosition(position);
                                        }
                                    })
                       .SetEase(_bestPrizeSlideEase)
                       .SetUnscaled();
    // Held in a local so that the registration lasts as long as the wait for the slide.
    auto stop = token.Register([slide]() mutable { slide.Kill(); });
    co_await slide;
}

CTask<> CChestRoomMenuAnimation::SlideFooterIn(CCancellationToken token)
{
    // With the defaults the footer starts at 0.2 seconds, while the panel still has 0.1 of its 0.3
    // seconds to go.
    if (_footerSlideInStartDelay > 0)
    {
        try
        {
            co_await ChestRoomMenuAnimationDetail::WaitUnscaled(_footerSlideInStartDelay).CancelledBy(token);
        }
        catch (const CTaskCancelled&)
        {
            // The slide below sees the cancelled token and puts the footer up at once; but a teardown of the room,
            // which cancels the entrance too, has taken the footer already.
            if (!_footerManager)
            {
                throw;
            }
        }
    }
    co_await _footerManager->PlayOpenSlideInAsync(token);
}

CTask<> CChestRoomMenuAnimation::PlayHideAnimationAsync(CCancellationToken)
{
    // There is no exit animation, so hiding completes at once.
    co_return;
}

void CChestRoomMenuAnimation::OnDestroy()
{
    CancelEntrance();
    if (_eventSystem)
    {
        // This component owns the lock, so it must be out of the event system before it is
        // destroyed.
        _eventSystem->RemoveInputLocker(*_animationInputLock);
    }
}

REGISTER_COMPONENT(CChestRoomMenuAnimation);

} // namespace Morvik
