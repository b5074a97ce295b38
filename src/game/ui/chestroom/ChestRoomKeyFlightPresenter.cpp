/*
 * Queues a key flight for each key drone downed and plays the queue one flight at a time: tray in,
 * key revealed, key flown to its slot, tray out. A single coroutine does the playing, and the
 * event handler only adds to the queue or starts it. The displayed and queued counts are what the
 * two share, and together they limit how many flights are accepted. A reset cancels the
 * presentation and rebuilds the picture from the user's collected keys.
 */
#include "game/ui/chestroom/ChestRoomKeyFlightPresenter.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/chestroom/UserChestRoom.h"

#include <vector>

namespace Morvik
{

using namespace Platform;

namespace KeyFlightPresenterDetail
{

// Wraps a tween as a task, so that WhenAll can take it together with other tasks.
CTask<> AwaitTween(CTween tween)
{
    co_await tween;
}

} // namespace KeyFlightPresenterDetail

void CChestRoomKeyFlightPresenter::Inject(OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider,
                                          OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _audioManager = &audioManager;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CChestRoomKeyFlightPresenter::Awake()
{
    // Reset calls this too, so the layout is there even if Reset comes first. The flag keeps a
    // later call from taking a moved or scaled key as the resting layout.
    if (_isLayoutCaptured)
    {
        return;
    }
    _keyInitialPosition = _keyTransform->AnchoredPosition();
    _keyInitialScale = _keyTransform->Transform().LocalScale();
    _keyContentFinalPosition = _keyContentTransform->AnchoredPosition();
    _isLayoutCaptured = true;
}

void CChestRoomKeyFlightPresenter::Initialize()
{
    _eventBus->Subscribe<CChestRoomKeyDroneDownedSignal>(*this, [this](const CChestRoomKeyDroneDownedSignal&) { OnKeyDroneDowned(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { Reset(); });
    Reset();
}

void CChestRoomKeyFlightPresenter::OnDestroy()
{
    if (_presentationCts)
    {
        _presentationCts->Cancel();
        _presentationCts.reset();
    }
}

int CChestRoomKeyFlightPresenter::RequiredKeys() const
{
    return _user->ChestRoom().RequiredKeys();
}

void CChestRoomKeyFlightPresenter::HideKey()
{
    _keyCanvasGroup->SetAlpha(0);
    _keyTransform->SetAnchoredPosition(_keyInitialPosition);
    _keyTransform->Transform().SetLocalScale(_keyInitialScale);
}

// Queued flights are dropped, not played out. The tray's count is read afresh from the user's
// progress and does not depend on which flights had landed.
void CChestRoomKeyFlightPresenter::Reset()
{
    Awake();
    if (_presentationCts)
    {
        _presentationCts->Cancel();
        _presentationCts.reset();
    }
    _isPresentationRunning = false;
    _queuedFlightsCount = 0;
    HideKey();
    _rays->SetHidden();
    _keyContentTransform->SetAnchoredPosition(_keyContentFinalPosition);
    _displayedKeysCount = _user->ChestRoom().CollectedKeysCount();
    _trayIcon->SetKeys(_displayedKeysCount, RequiredKeys());
    _trayIcon->SnapHidden();
}

void CChestRoomKeyFlightPresenter::OnKeyDroneDowned()
{
    // A key in flight stays queued until it lands, so a drone downed meanwhile never asks for a slot past the last.
    if (_displayedKeysCount + _queuedFlightsCount >= RequiredKeys())
    {
        return;
    }
    // With three keys required, one displayed and one queued, this drone is accepted and makes two
    // queued; the next finds 1 + 2 = 3 and is ignored.
    ++_queuedFlightsCount;
    if (_isPresentationRunning)
    {
        // No second presentation starts: the one under way reads the queue after each flight and
        // again after the hide delay.
        return;
    }
    _isPresentationRunning = true;
    if (_presentationCts)
    {
        _presentationCts->Cancel();
    }
    _presentationCts = _ctsProvider->GetNewLinkedCts();
    const CCancellationToken token = _presentationCts->Token();
    // The delays inside take no token of their own, so the whole run is tied to it here.
    RunPresentationAsync(token).CancelledBy(token).Forget();
}

CTask<> CChestRoomKeyFlightPresenter::RunPresentationAsync(CCancellationToken token)
{
    // Clears the flag on every way out, including cancellation. Left set, it would make later
    // drones only queue, with nothing to play them.
    CScopeGuard notRunning([this] { _isPresentationRunning = false; });
    try
    {
        co_await Delay(_presentationStartDelay);
        while (true)
        {
            // Checked again after the hide delay, so a key queued during that delay gets a new
            // entrance before the tray slides out.
            if (_queuedFlightsCount == 0)
            {
                co_await _trayIcon->SlideOutAsync(token);
                break;
            }
            std::vector<CTask<>> entrance;
            entrance.push_back(_trayIcon->SlideInAsync(token));
            entrance.push_back(PlayKeyRevealAsync(token));
            co_await WhenAll(std::move(entrance));
            // Two queued keys give reveal, flight, reveal, flight, then the hide delay. The first
            // reveal belongs to the entrance, which is why the loop opens with a flight and
            // reveals only when another key waits.
            while (_queuedFlightsCount > 0)
            {
                co_await PlayFlightAndInsertAsync(token);
                if (_queuedFlightsCount > 0)
                {
                    co_await PlayKeyRevealAsync(token);
                }
            }
            co_await Delay(_hideDelay);
        }
    }
    catch (const CTaskCancelled&)
    {
        // A reset or the end of the game: the next reset puts the key, rays and tray back.
    }
}

CTask<> CChestRoomKeyFlightPresenter::PlayKeyRevealAsync(CCancellationToken token)
{
    auto& content = *_keyContentTransform;
    // The content is put at its resting place just to read that place as a world position, which
    // the move below needs as its target; it then jumps to the start point.
    content.SetAnchoredPosition(_keyContentFinalPosition);
    _keyContentEnterEndPosition = content.Transform().Position();
    content.Transform().SetPosition(_keyContentStartTransform->Transform().Position());

    auto& key = *_keyTransform;
    key.SetAnchoredPosition(_keyInitialPosition);
    key.Transform().SetLocalScale(_keyInitialScale * _appearStartScaleMultiplier);
    auto& group = *_keyCanvasGroup;
    // The fade waits for its start delay, so the key is made invisible by hand until then.
    group.SetAlpha(0);
    if (_revealSound)
    {
        _audioManager->PlaySound2D(*_revealSound, false);
    }

    std::vector<CTask<>> parts;
    parts.push_back(KeyFlightPresenterDetail::AwaitTween(
        TweenMove(content.Transform(), _keyContentEnterEndPosition, _keyContentEnterDuration).SetEase(_keyContentEnterEase)));
    parts.push_back(KeyFlightPresenterDetail::AwaitTween(
        TweenFade(group, 0.0f, 1.0f, _appearDuration).SetDelay(_appearStartDelay).SetEase(_appearEase)));
    parts.push_back(KeyFlightPresenterDetail::AwaitTween(
        TweenScale(key.Transform(), _keyInitialScale, _appearDuration).SetDelay(_appearStartDelay).SetEase(_appearEase)));
    parts.push_back(_rays->PlayRevealAsync(token));
    // The tweens are not given the token; cancelling this wait is what ends the reveal early.
    co_await WhenAll(std::move(parts)).CancelledBy(token);
}

CTask<> CChestRoomKeyFlightPresenter::PlayFlightAndInsertAsync(CCancellationToken token)
{
    co_await Delay(_holdDuration);
    // Kept as a task and awaited only after the landing, so hiding the rays does not hold up the
    // flight, yet the method does not end before they are done.
    CTask<> raysHide = _rays->PlayHideAsync(token);
    raysHide.CancelledBy(token);

    // The count of displayed keys is also the index of the next empty slot: with one key shown,
    // slot 0 is filled and the target is 1. It is kept because the count rises before the insert
    // effect needs the slot.
    const int target = _displayedKeysCount;
    auto& key = *_keyTransform;
    _flightProgress = 0;
    std::vector<CTask<>> flight;
    flight.push_back(KeyFlightPresenterDetail::AwaitTween(
        TweenMove(key.Transform(), _trayIcon->GetKeySlotPosition(target), _flightDuration).SetEase(_flightEase)));
    // Progress runs linearly, apart from the move's ease, so halfway through the flight time the
    // scale curve is read at 0.5. A curve value of 1.2 there makes the key 1.2 times its initial
    // scale.
    flight.push_back(KeyFlightPresenterDetail::AwaitTween(TweenFloat(*this, 0.0f, 1.0f, _flightDuration,
                                                                     [this, &key](float progress)
                                                                     {
                                                                         _flightProgress = progress;
                                                                         key.Transform().SetLocalScale(
                                                                             _keyInitialScale * _flightScaleCurve.Evaluate(progress));
                                                                     })
                                                              .SetEase(EEase::Linear)));
    co_await WhenAll(std::move(flight)).CancelledBy(token);

    // Reached only if the flight was not cancelled. From here to the sound nothing is awaited, so
    // the flying key vanishes and the tray shows it in one go.
    HideKey();
    _displayedKeysCount = std::min(_displayedKeysCount + 1, RequiredKeys());
    // One key moves from queued to displayed, as from 1 + 2 to 2 + 1. The unchanged sum keeps the
    // limit in OnKeyDroneDowned right while keys land.
    _queuedFlightsCount = std::max(_queuedFlightsCount - 1, 0);
    _trayIcon->SetKeys(_displayedKeysCount, RequiredKeys());
    _trayIcon->PlayInsertEffect(target);
    if (_insertSound)
    {
        _audioManager->PlaySound2D(*_insertSound, false);
    }
    co_await raysHide;
}

REGISTER_COMPONENT(CChestRoomKeyFlightPresenter);

} // namespace Morvik
