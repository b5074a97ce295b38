/*
 * Shows an advert offer and reports a completed one through an event, leaving the granting of keys
 * to whoever listens. Initialize creates the icon pool that Setup fills, so it has to run first.
 * Two animations share the pulse target's scale: an endless idle pulse and a short attention
 * sequence that pauses the idle one and resumes it at its end. _isPulseActive gates both.
 */
#include "game/ui/chestroom/ChestRoomKeysAdButton.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EAdPlacement.h"
#include "services/ads/AdTypes.h"
#include "game/messages/economy/EconomyRequests.h"

namespace Morvik
{

using namespace Platform;

CChestRoomKeysAdButton::CChestRoomKeysAdButton() = default;
CChestRoomKeysAdButton::~CChestRoomKeysAdButton() = default;

void CChestRoomKeysAdButton::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                    OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
{
    _instantiator = &instantiator;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CChestRoomKeysAdButton::Awake()
{
    _initialPulseScale = _pulseTarget->Transform().LocalScale();
}

void CChestRoomKeysAdButton::Initialize(CMorvikMenuCore&)
{
    // A repeated Initialize keeps the existing pool and its icons and only sets the click action
    // again.
    if (!_keyEntriesPool)
    {
        _keyEntriesPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _keyIconTemplate.Get(), _keysLayout);
    }
    _button->SetAction([this] { OnClicked(); });
}

void CChestRoomKeysAdButton::Setup(int keysToGrant)
{
    _keysToGrant = keysToGrant;
    // Icons of the previous offer go back first, so the count matches the new one instead of
    // adding to it; 0 leaves none.
    _keyEntriesPool->ReturnAll();
    for (int i = 0; i < keysToGrant; ++i)
    {
        _keyEntriesPool->Get();
    }
}

int CChestRoomKeysAdButton::ShownKeyIcons() const
{
    return _keyEntriesPool ? static_cast<int>(_keyEntriesPool->UsedObjects().size()) : 0;
}

void CChestRoomKeysAdButton::SetPulseActive(bool active)
{
    if (active == _isPulseActive)
    {
        return;
    }
    _isPulseActive = active;
    if (active)
    {
        StartIdlePulse();
    }
    else
    {
        StopPulses();
    }
}

void CChestRoomKeysAdButton::StartIdlePulse()
{
    auto& target = _pulseTarget->Transform();
    // Starts from the captured scale, so that restarting in mid-pulse doesn't build on an already
    // enlarged one.
    target.SetLocalScale(_initialPulseScale);
    // Unscaled time keeps the pulse going when game time is slowed or stopped.
    _idlePulseTween = TweenScale(target, _initialPulseScale * (1.0f + _idlePulseScaleAmount), _idlePulseStepDuration)
                          .SetEase(_idlePulseEase)
                          .SetLoops(-1, ELoopType::Yoyo)
                          .SetUnscaled();
}

void CChestRoomKeysAdButton::StopPulses()
{
    _attentionSequence.Kill();
    _idlePulseTween.Kill();
    _attentionSequence = {};
    _idlePulseTween = {};
    if (_pulseTarget)
    {
        // Killed tweens leave the target at whatever size it had reached, so the resting scale is
        // put back by hand.
        _pulseTarget->Transform().SetLocalScale(_initialPulseScale);
    }
}

void CChestRoomKeysAdButton::PlayAttentionPulse()
{
    if (!_isPulseActive)
    {
        return;
    }
    // Ends an earlier attention pulse first, so that the start scale below isn't read near its
    // peak; repeated calls would otherwise make the button grow.
    FinishRunningAttentionPulse();
    _idlePulseTween.Pause();
    auto& target = _pulseTarget->Transform();
    // This is the scale at which the idle pulse was paused, not the resting one. Each pulse
    // returns to it, so the idle tween resumes without a jump. From 1.02 the default peak is
    // 1.275, and two pulses of two 0.12 s steps last 0.48 s.
    const vec3 start = target.LocalScale();
    _attentionSequence = MakeSequence(*this);
    for (int i = 0; i < _attentionPulseCount; ++i)
    {
        _attentionSequence.Append(
            TweenScale(target, start * (1.0f + _attentionPulseScaleAmount), _attentionPulseStepDuration).SetEase(_attentionPulseEase));
        _attentionSequence.Append(TweenScale(target, start, _attentionPulseStepDuration).SetEase(_attentionPulseEase));
    }
    _attentionSequence.SetUnscaled().OnComplete(
        [this]
        {
            _attentionSequence = {};
            // The offer may have ended meanwhile, in which case the idle pulse stays still.
            if (_isPulseActive)
            {
                _idlePulseTween.Play();
            }
        });
}

void CChestRoomKeysAdButton::FinishRunningAttentionPulse()
{
    if (_attentionSequence.IsActive())
    {
        _attentionSequence.Complete();
    }
}

void CChestRoomKeysAdButton::OnClicked()
{
    // A tap cuts the attention pulse short and restarts the idle one from the resting scale, even
    // when the tap starts no advert.
    if (_attentionSequence.IsActive())
    {
        StopPulses();
        if (_isPulseActive)
        {
            StartIdlePulse();
        }
    }
    if (_isAdRequestRunning)
    {
        return;
    }
    PlayAd(_ctsProvider->Token()).OwnedBy(*this).Forget();
}

CTask<> CChestRoomKeysAdButton::PlayAd(CCancellationToken token)
{
    _isAdRequestRunning = true;
    // Clears the flag however the coroutine ends, including by cancellation or an exception;
    // otherwise the button would ignore every later tap.
    CScopeGuard done([this] { _isAdRequestRunning = false; });
    // Copied before the wait, because Setup may change the offer while the advert plays and the
    // player is owed what was shown at the tap.
    const int keys = _keysToGrant;
    auto response = co_await _eventBus->ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(
        CPlayAdRequest(ServerData::EAdPlacement::ChestRoomKeys, EAdUnit::Rewarded), token);
    // An advert that failed or was left grants nothing; the offer stays.
    if (response && response->IsSuccess)
    {
        LogInfo("Chest room: a watched advert grants {} keys", keys);
        _adWatched.Invoke(keys);
    }
}

void CChestRoomKeysAdButton::OnDisable()
{
    if (_isPulseActive)
    {
        // Cleared so that SetPulseActive(true) after the button is enabled again counts as a
        // change and starts the pulse.
        _isPulseActive = false;
        StopPulses();
    }
}

void CChestRoomKeysAdButton::OnDestroy()
{
    // Only ends the tweens; unlike StopPulses it leaves the target's scale alone.
    _attentionSequence.Kill();
    _idlePulseTween.Kill();
}

REGISTER_COMPONENT(CChestRoomKeysAdButton);

} // namespace Morvik
