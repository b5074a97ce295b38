/*
 * Plays the menu's entrance and ends it cleanly when the menu closes, reopens or is destroyed. A
 * show takes the input lock, puts the parts in their starting pose and grows the table; then the
 * title's wave, the box's drop, the reward's count and its slide run side by side. StopShow
 * cancels all of that through _showCts, and a scope guard gives the lock back on any way out. The
 * parachute's endless swing outlives the show, so it is kept in _rotateTween and killed by hand on
 * hiding and before the next pose.
 */
#include "game/ui/bubbleoffer/BubbleOfferMenuAnimation.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/Tweener.h"
#include "game/input/InputLock.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <vector>

namespace Morvik
{

using namespace Platform;

namespace BubbleOfferMenuAnimationDetail
{
constexpr float TableScaleDuration = 0.32f;
constexpr float TableFadeDuration = 0.3f;
constexpr float RewardStartScale = 0.3f;
// The card starts tucked behind the box and comes out to its right.
constexpr float RewardStartX = -182;
constexpr float RewardEndX = 182;
// The drop comes in leaning, the box lands upright, the parachute stays leaning and sways a little.
constexpr float DropStartAngle = -20;
// The drop holder starts at DropStartAngle and sways between there and this angle, so the sway
// spans 3 degrees and takes SwingDuration each way.
constexpr float SwingAngle = -17;
constexpr float SwingDuration = 2;
constexpr float BoxFadeDuration = 0.3f;
constexpr float BoxFallDuration = 0.65f;
constexpr float ParachuteOpenDuration = 0.5f;
constexpr float BoxStraightenDelay = 0.1f;
constexpr float BoxStraightenDuration = 0.65f;
constexpr float ShadowDelay = 0.1f;
constexpr float ShadowDuration = 0.5f;
constexpr float ShadowAlpha = 0.8f;
// Counted from the moment the table stands, the card begins to come out at 0.6 s, just before the
// box's fall ends at 0.65 s. Its slide is over at 1.1 s.
constexpr float RewardDelay = 0.6f;
constexpr float RewardCountDuration = 0.8f;
constexpr float RewardScaleDuration = 0.5f;
constexpr float RewardFadeDuration = 0.3f;
constexpr float RewardMoveDuration = 0.5f;

void SetAngle(CRectTransform& rect, float degrees)
{
    rect.Object().Transform().SetLocalEulerAngles(vec3(0, 0, degrees));
}

// The starting alpha is read when the tween is made, so the pose has to be set first. The step
// holds a reference and checks it, since the group may be gone before the tween is.
CTween Fade(const CLifetimeOwner& owner, CRef<CCanvasGroup> group, float to, float duration)
{
    return TweenFloat(owner, group->Alpha(), to, duration,
                      [group](float alpha)
                      {
                          if (group)
                          {
                              group->SetAlpha(alpha);
                          }
                      })
        .SetUnscaled();
}

// Reads its start at creation like Fade, even when a delay is added afterwards. Both helpers set
// unscaled time themselves, so their callers add it just to the tweens they build directly.
CTween MoveAnchored(const CLifetimeOwner& owner, CRef<CRectTransform> rect, vec2 to, float duration)
{
    return TweenValue<vec2>(owner, rect->AnchoredPosition(), to, duration,
                            [rect](vec2 position)
                            {
                                if (rect)
                                {
                                    rect->SetAnchoredPosition(position);
                                }
                            })
        .SetUnscaled();
}
} // namespace BubbleOfferMenuAnimationDetail

// One lock object serves all shows; _isLocked records whether it is registered with the event
// system at the moment.
CBubbleOfferMenuAnimation::CBubbleOfferMenuAnimation()
    : _animationInputLock(std::make_unique<CInputLock>(InputLockName, EInputLockLayer::FullscreenOverlay, true))
{
}

CBubbleOfferMenuAnimation::~CBubbleOfferMenuAnimation() = default;

void CBubbleOfferMenuAnimation::Inject(OrvaneEngine::CEventSystem& eventSystem)
{
    _eventSystem = &eventSystem;
}

CTask<> CBubbleOfferMenuAnimation::PlayShowAnimationAsync(CCancellationToken token)
{
    // A reopening cuts the running show short; its clean-up runs before this one takes the lock.
    StopShow();
    // The linked source is cancelled by the caller's token as well as by StopShow, so the steps
    // below need to watch a single token. It is kept in a local because StopShow drops the source
    // while this coroutine may still be using the token.
    _showCts = CCancellationSource::CreateLinked({token});
    const CCancellationToken showToken = _showCts->Token();
    _eventSystem->AddInputLocker(*_animationInputLock);
    _isLocked = true;
    _isShowing = true;
    // However the show ends (played out, cut short by a reopening or a close, or its scope cancelled), the screen
    // must be touchable again, the back key included.
    CScopeGuard release(
        [this]
        {
            _isShowing = false;
            ReleaseInputLock();
        });
    // The pose must be set before any tween is made, as most of them start from the values they
    // find.
    ResetPose();
    co_await GrowTable(showToken).CancelledBy(showToken);
    // ResetPose hid the title; it appears once the table is up, together with the start of its
    // wave.
    _headerTitleHolder->SetActive(true);
    std::vector<CTask<>> parts;
    parts.push_back(_headerTextWave->PlayAnim(showToken));
    parts.push_back(DropBox(showToken).CancelledBy(showToken));
    parts.push_back(_rewardCard->PlayCountUpAsync(BubbleOfferMenuAnimationDetail::RewardCountDuration, showToken,
                                                  BubbleOfferMenuAnimationDetail::RewardDelay));
    parts.push_back(SlideRewardOut(showToken).CancelledBy(showToken));
    // The show lasts as long as its longest part.
    co_await WhenAll(std::move(parts));
    // Should the parts return normally after a cancellation, this still ends the show as
    // cancelled, not as played out.
    showToken.ThrowIfCancellationRequested();
}

void CBubbleOfferMenuAnimation::ResetPose()
{
    using namespace BubbleOfferMenuAnimationDetail;
    // The swing goes first: left alive, it would keep turning the drop holder away from the angle
    // set below.
    _rotateTween.Kill();
    _rotateTween = {};
    _headerTitleHolder->SetActive(false);
    _tableContent.CanvasGroup().SetAlpha(0);
    _tableContent.RectTransform().Object().Transform().SetLocalScale(vec3(0));
    _rewardContent.CanvasGroup().SetAlpha(0);
    _rewardContent.RectTransform().Object().Transform().SetLocalScale(vec3(RewardStartScale));
    CRectTransform& reward = _rewardContent.RectTransform();
    // Just x is moved behind the box; y keeps its authored value, which the slide then reuses.
    reward.SetAnchoredPosition(vec2(RewardStartX, reward.AnchoredPosition().y));
    _rewardCard->ResetCountText();
    _boxCanvasGroup->SetAlpha(0);
    _shadowImage->SetAlpha(0);
    _parachuteTransform->Object().Transform().SetLocalScale(vec3(0));
    SetAngle(*_boxTransform, DropStartAngle);
    SetAngle(*_dropHolder, DropStartAngle);
    // Brings the box back up to its start, since the previous show left it at the landing point.
    _boxTransform->SetAnchoredPosition(_startBoxPoint->AnchoredPosition());
    _buttonTweener->Enable();
}

CTask<> CBubbleOfferMenuAnimation::GrowTable(CCancellationToken token)
{
    using namespace BubbleOfferMenuAnimationDetail;
    CTween scale =
        TweenScale(_tableContent.RectTransform().Object().Transform(), 1.0f, TableScaleDuration).SetEase(EEase::OutBack).SetUnscaled();
    CTween fade = Fade(*this, _tableContent._canvasGroup, 1, TableFadeDuration).SetEase(EEase::InOutSine);
    // A cut-short entrance stops every tween of a part, also those not yet awaited: one left running would move the
    // next opening's pose, and the box's fall would start the swing after the menu had gone.
    auto stop = KillTweensOnCancel(token, {scale, fade});
    // Both tweens are already running, so waiting for them in turn takes as long as the longer
    // one, 0.32 s, not the sum of the two.
    co_await scale;
    co_await fade;
}

CTask<> CBubbleOfferMenuAnimation::DropBox(CCancellationToken token)
{
    using namespace BubbleOfferMenuAnimationDetail;
    CTween fade = Fade(*this, _boxCanvasGroup, 1, BoxFadeDuration).SetEase(EEase::InOutSine);
    // The swing hangs on the end of the fall, at 0.65 s, and not on the end of this coroutine: the
    // box goes on straightening until 0.1 + 0.65 = 0.75 s. The two don't clash, because one turns
    // the box and the other the drop holder.
    CTween fall = MoveAnchored(*this, _boxTransform, _endBoxTransform->AnchoredPosition(), BoxFallDuration)
                      .SetEase(EEase::OutQuad)
                      .OnComplete([this] { StartSwing(); });
    CTween parachute =
        TweenScale(_parachuteTransform->Object().Transform(), 1.0f, ParachuteOpenDuration).SetEase(EEase::OutBack).SetUnscaled();
    CTween straighten = TweenRotateEuler(_boxTransform->Object().Transform(), vec3(0), BoxStraightenDuration)
                            .SetDelay(BoxStraightenDelay)
                            .SetEase(EEase::OutSine)
                            .SetUnscaled();
    // The step captures this copy of the reference, not the component, and checks it before use.
    CRef<OrvaneEngine::CUiComponentImage> shadow = _shadowImage;
    CTween shadowFade = TweenFloat(*this, 0, ShadowAlpha, ShadowDuration,
                                   [shadow](float alpha)
                                   {
                                       if (shadow)
                                       {
                                           shadow->SetAlpha(alpha);
                                       }
                                   })
                            .SetDelay(ShadowDelay)
                            .SetEase(EEase::InOutSine)
                            .SetUnscaled();
    // The list has to name each tween made above; one left out would run on after a cancellation.
    auto stop = KillTweensOnCancel(token, {fade, fall, parachute, straighten, shadowFade});
    co_await fade;
    co_await fall;
    co_await parachute;
    co_await straighten;
    co_await shadowFade;
}

// Loops without end, back and forth, so nothing may await it. Keeping the handle in _rotateTween
// is what lets ResetPose and the hide stop it.
void CBubbleOfferMenuAnimation::StartSwing()
{
    using namespace BubbleOfferMenuAnimationDetail;
    _rotateTween = TweenRotateEuler(_dropHolder->Object().Transform(), vec3(0, 0, SwingAngle), SwingDuration)
                       .SetEase(EEase::InOutSine)
                       .SetLoops(-1, ELoopType::Yoyo)
                       .SetUnscaled();
}

// The three tweens share RewardDelay, so the card stays invisible behind the box until they start
// together. It is fully opaque at 0.9 s and still moving until 1.1 s. The target takes the present
// y, which makes the move from -182 to 182 purely sideways.
CTask<> CBubbleOfferMenuAnimation::SlideRewardOut(CCancellationToken token)
{
    using namespace BubbleOfferMenuAnimationDetail;
    CRectTransform& reward = _rewardContent.RectTransform();
    CTween scale =
        TweenScale(reward.Object().Transform(), 1.0f, RewardScaleDuration).SetDelay(RewardDelay).SetEase(EEase::InOutSine).SetUnscaled();
    CTween fade = Fade(*this, _rewardContent._canvasGroup, 1, RewardFadeDuration).SetDelay(RewardDelay).SetEase(EEase::InOutSine);
    CTween move = MoveAnchored(*this, _rewardContent._rectTransform, vec2(RewardEndX, reward.AnchoredPosition().y), RewardMoveDuration)
                      .SetDelay(RewardDelay)
                      .SetEase(EEase::InOutSine);
    auto stop = KillTweensOnCancel(token, {scale, fade, move});
    co_await scale;
    co_await fade;
    co_await move;
}

// Hiding has no motion of its own: it stops what is running and completes without waiting, so the
// token goes unused.
CTask<> CBubbleOfferMenuAnimation::PlayHideAnimationAsync(CCancellationToken)
{
    // A close during the entrance ends it, and with it the lock.
    StopShow();
    _buttonTweener->Disable();
    _rotateTween.Kill();
    _rotateTween = {};
    co_return;
}

// Does nothing before the first show. After a show has played out its source is still held, and
// cancelling it then finds no step left to stop.
void CBubbleOfferMenuAnimation::StopShow()
{
    if (_showCts)
    {
        _showCts->Cancel();
        _showCts.reset();
    }
}

// The show's guard and OnDestroy can both get here for the same show. The flag makes the second
// call do nothing, so the locker is removed once for each time it was added.
void CBubbleOfferMenuAnimation::ReleaseInputLock()
{
    if (_isLocked && _eventSystem)
    {
        _eventSystem->RemoveInputLocker(*_animationInputLock);
    }
    _isLocked = false;
}

void CBubbleOfferMenuAnimation::OnDestroy()
{
    // Cancelling comes first so that the show can unwind; the release after it covers a lock that
    // is still held at that point.
    StopShow();
    ReleaseInputLock();
}

REGISTER_COMPONENT(CBubbleOfferMenuAnimation);

} // namespace Morvik
