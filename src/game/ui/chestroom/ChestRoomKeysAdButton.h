#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "engine/events/Event.h"
#include "engine/pools/PooledObject.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace OrvaneEngine
{
class CSimpleEnginePool;
class ICtsProvider;
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

/// The chest room's offer of more keys for a rewarded advert: one key icon for each key it grants, a gentle pulse
/// while it is offered and a stronger one when the player taps a chest without a key. A watched advert raises
/// AdWatched with the keys; one that fails or is left grants nothing, and taps while an advert runs play no second.
class CChestRoomKeysAdButton final : public Platform::CComponent, public IMenuInitializePart
{
public:
    CChestRoomKeysAdButton();
    ~CChestRoomKeysAdButton() override;

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::ICtsProvider& ctsProvider,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize(CMorvikMenuCore& menu) override;

    OrvaneEngine::CEvent<int>& AdWatched() { return _adWatched; }

    void SetPulseActive(bool active);
    void Setup(int keysToGrant);
    void PlayAttentionPulse();
    void FinishRunningAttentionPulse();

    int KeysToGrant() const { return _keysToGrant; }
    int ShownKeyIcons() const;
    bool IsAdRequestRunning() const { return _isAdRequestRunning; }
    bool IsPulseActive() const { return _isPulseActive; }
    bool IsAttentionPulseRunning() const { return _attentionSequence.IsActive(); }
    OrvaneEngine::CUiButton& Button() const { return *_button; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClicked();
    Platform::CTask<> PlayAd(Platform::CCancellationToken token);
    void StartIdlePulse();
    void StopPulses();

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CPooledObject> _keyIconTemplate;
    Platform::CRef<Platform::CObject> _keysLayout;
    Platform::CRef<Platform::CObject> _pulseTarget;
    float _idlePulseScaleAmount = 0.05f;
    float _idlePulseStepDuration = 0.5f;
    Platform::EEase _idlePulseEase = Platform::EEase::InOutSine;
    float _attentionPulseScaleAmount = 0.25f;
    float _attentionPulseStepDuration = 0.12f;
    Platform::EEase _attentionPulseEase = Platform::EEase::OutSine;
    int _attentionPulseCount = 2;

    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _keyEntriesPool;
    Platform::vec3 _initialPulseScale{1};
    Platform::CTween _idlePulseTween;
    Platform::CSequence _attentionSequence;
    bool _isPulseActive = false;
    bool _isAdRequestRunning = false;
    int _keysToGrant = 0;
    OrvaneEngine::CEvent<int> _adWatched{"CChestRoomKeysAdButton.AdWatched"};

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CChestRoomKeysAdButton, _button, _keyIconTemplate, _keysLayout, _pulseTarget, _idlePulseScaleAmount,
                    _idlePulseStepDuration, _idlePulseEase, _attentionPulseScaleAmount, _attentionPulseStepDuration, _attentionPulseEase,
                    _attentionPulseCount)
};

} // namespace Morvik
