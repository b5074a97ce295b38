/*
 * Swaps the footer's content between phases, hiding the swap by sliding the footer down first and
 * up again afterwards. The phase methods record the new phase at once, then either apply its
 * content in place or start a slide under a fresh cancellation source, which cuts the previous
 * slide short. Cancelled slides end normally instead of throwing, leaving the footer at its shown
 * height if its parts still exist. Initialize has to run before any of this, since it reads the
 * shown height from the layout.
 */
#include "game/ui/chestroom/ChestRoomFooterManager.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/chestroom/ChestRoomKeysAdButton.h"
#include "game/ui/chestroom/ChestRoomKeysPanel.h"

namespace Morvik
{

using namespace Platform;

namespace ChestRoomFooterDetail
{
// Alpha only hides the group from view; the two input flags go with it so that a hidden phase's
// buttons take no taps.
void ShowGroup(CCanvasGroup& group, bool visible)
{
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}
} // namespace ChestRoomFooterDetail

CChestRoomFooterManager::CChestRoomFooterManager() = default;
CChestRoomFooterManager::~CChestRoomFooterManager() = default;

void CChestRoomFooterManager::Initialize(CMorvikMenuCore&)
{
    // Read while the footer still stands where the layout put it. After PrepareForOpenHidden this
    // would yield the hidden height, and sliding in would move nothing.
    _shownPositionY = _footerTransform->AnchoredPosition().y;
    _keysAdButton->AdWatched().Subscribe(*this, [this](int keys) { _adKeysGained.Invoke(keys); });
    _missOutButton->SetAction([this] { _missOutClicked.Invoke(); });
    _continueButton->SetAction([this] { _continueClicked.Invoke(); });
}

void CChestRoomFooterManager::PrepareForOpenHidden()
{
    if (_slideAnimationCts)
    {
        _slideAnimationCts->Cancel();
        _slideAnimationCts.reset();
    }
    // A cancelled transition's handler raises the footer to the shown height, so hiding it comes
    // after the cancel and overrides a handler that ran inside it.
    SetFooterY(_slideHiddenPositionY);
    _currentPhase.reset();
}

CTask<> CChestRoomFooterManager::PlayOpenSlideInAsync(CCancellationToken token)
{
    try
    {
        co_await SlideTo(_shownPositionY, _slideDuration, _slideInEase, token);
    }
    catch (const CTaskCancelled&)
    {
        // The cancellation stops here: the caller sees a normal end, with the footer already up.
        if (PartsAlive())
        {
            SetFooterY(_shownPositionY);
        }
    }
}

void CChestRoomFooterManager::ShowKeysPhase()
{
    ShowPhase(EChestRoomFooterPhase::Keys);
}

void CChestRoomFooterManager::ShowAdOfferPhase(int nextAdKeys)
{
    // Stored before the phase is shown, because ApplyPhaseContent reads it, possibly only after
    // the footer has slid down. If the offer is already the current phase, the new count appears
    // without a slide.
    _pendingAdKeysCount = nextAdKeys;
    ShowPhase(EChestRoomFooterPhase::AdOffer);
}

void CChestRoomFooterManager::ShowFinalPhase()
{
    ShowPhase(EChestRoomFooterPhase::Final);
}

// Unlike ShowPhase, this slides even when the offer is already the current phase, so the hidden
// action gets its moment with the footer down.
CTask<> CChestRoomFooterManager::ShowAdOfferPhaseSequencedAsync(int nextAdKeys, FHiddenAction hiddenAction)
{
    _pendingAdKeysCount = nextAdKeys;
    _currentPhase = EChestRoomFooterPhase::AdOffer;
    return PlaySlideTransition(EChestRoomFooterPhase::AdOffer, RenewSlideSource(), std::move(hiddenAction));
}

// Three cases: from no phase to Keys the content is applied in place, from Keys to Final the
// footer slides, and from Final to Final the content is only refreshed. The phase is recorded
// before the slide ends, so CurrentPhase can run ahead of what is on screen.
void CChestRoomFooterManager::ShowPhase(EChestRoomFooterPhase phase)
{
    if (_currentPhase == phase)
    {
        ApplyPhaseContent(phase);
        return;
    }
    const bool hadPhase = _currentPhase.has_value();
    _currentPhase = phase;
    if (hadPhase)
    {
        PlaySlideTransition(phase, RenewSlideSource(), {}).OwnedBy(*this).Forget();
    }
    else
    {
        ApplyPhaseContent(phase);
    }
}

// The old source is cancelled before it is replaced; otherwise two transitions would move the same
// footer against each other.
CCancellationToken CChestRoomFooterManager::RenewSlideSource()
{
    if (_slideAnimationCts)
    {
        _slideAnimationCts->Cancel();
    }
    _slideAnimationCts = _ctsProvider->GetNewLinkedCts();
    return _slideAnimationCts->Token();
}

CTask<> CChestRoomFooterManager::PlaySlideTransition(EChestRoomFooterPhase phase, CCancellationToken token, FHiddenAction hiddenAction)
{
    try
    {
        co_await SlideTo(_slideHiddenPositionY, _slideDuration, _slideOutEase, token);
        // Applied only once the footer is down, so the change of content is not seen.
        ApplyPhaseContent(phase);
        if (hiddenAction)
        {
            std::vector<CTask<>> both;
            both.push_back(hiddenAction(token));
            // The rise does not wait for the action to finish. With a head start of 0.6 and a
            // slide of 0.22 the footer is up about 0.82 seconds after the action began. The delay
            // inside takes no token, hence CancelledBy.
            both.push_back(SlideInAfterHeadStart(token).CancelledBy(token));
            co_await WhenAll(std::move(both));
        }
        else
        {
            co_await SlideTo(_shownPositionY, _slideDuration, _slideInEase, token);
        }
    }
    catch (const CTaskCancelled&)
    {
        // Cut short by a newer change or by the game's reset: this phase still shows, and the footer stands up. Cut
        // short by the room's teardown, which takes the footer's pieces before the footer, there is nothing to show.
        if (PartsAlive())
        {
            ApplyPhaseContent(phase);
            SetFooterY(_shownPositionY);
        }
    }
}

CTask<> CChestRoomFooterManager::SlideInAfterHeadStart(CCancellationToken token)
{
    if (_slideInHiddenActionHeadStart > 0)
    {
        co_await DelayUnscaled(_slideInHiddenActionHeadStart);
    }
    co_await SlideTo(_shownPositionY, _slideDuration, _slideInEase, token);
}

// Starts from the current height, so a slide that begins halfway does not jump, though it still
// takes the full duration.
CTask<> CChestRoomFooterManager::SlideTo(float y, float duration, EEase ease, CCancellationToken token)
{
    // The tween's callback holds its own reference and tests it at each step, as the transform can
    // be destroyed while the slide runs.
    CRef<CRectTransform> footer = _footerTransform;
    CTween slide = TweenFloat(*this, footer->AnchoredPosition().y, y, duration,
                              [footer](float value)
                              {
                                  if (footer)
                                  {
                                      footer->SetAnchoredPosition({footer->AnchoredPosition().x, value});
                                  }
                              })
                       .SetEase(ease)
                       .SetUnscaled();
    // The tween knows nothing of the token; this registration is what makes a cancel stop it.
    auto stop = token.Register([slide]() mutable { slide.Kill(); });
    co_await slide;
}

void CChestRoomFooterManager::ApplyPhaseContent(EChestRoomFooterPhase phase)
{
    using ChestRoomFooterDetail::ShowGroup;
    ShowGroup(*_keysPhaseGroup, phase == EChestRoomFooterPhase::Keys);
    ShowGroup(*_adOfferPhaseGroup, phase == EChestRoomFooterPhase::AdOffer);
    ShowGroup(*_finalPhaseGroup, phase == EChestRoomFooterPhase::Final);
    _keysAdButton->SetPulseActive(phase == EChestRoomFooterPhase::AdOffer);
    if (phase == EChestRoomFooterPhase::AdOffer)
    {
        _keysAdButton->Setup(_pendingAdKeysCount);
    }
}

void CChestRoomFooterManager::SetKeys(int ownedCount, int slotCount)
{
    _keysPanel->SetKeys(ownedCount, slotCount);
}

void CChestRoomFooterManager::PlayAdButtonAttentionPulse()
{
    _keysAdButton->PlayAttentionPulse();
}

// Covers exactly the parts that ApplyPhaseContent and SetFooterY touch, which the cancellation
// handlers call. A part newly used in either belongs in this test too.
bool CChestRoomFooterManager::PartsAlive() const
{
    return _keysPhaseGroup && _adOfferPhaseGroup && _finalPhaseGroup && _keysAdButton && _footerTransform;
}

void CChestRoomFooterManager::SetFooterY(float y)
{
    _footerTransform->SetAnchoredPosition({_footerTransform->AnchoredPosition().x, y});
}

void CChestRoomFooterManager::OnDestroy()
{
    if (_slideAnimationCts)
    {
        _slideAnimationCts->Cancel();
        _slideAnimationCts.reset();
    }
}

REGISTER_COMPONENT(CChestRoomFooterManager);

} // namespace Morvik
