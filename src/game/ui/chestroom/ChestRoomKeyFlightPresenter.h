#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/strategies/MenuCurve.h"
#include "game/ui/chestroom/ChestRoomKeyFlightRays.h"
#include "game/ui/chestroom/ChestRoomKeyFlightTrayIcon.h"

#include <memory>

namespace OrvaneEngine
{
class IAudioManager;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;

/// The mission HUD's show of a key won from a downed key drone: the key pops in over spinning rays, the key tray
/// drops in from the top, and the key flies into the first empty slot, which sparks. Keys won in quick succession
/// queue and fly one after another under the same tray, which goes back up once none waits. It only shows: the
/// player's model books the key on the same signal. Game time moves it.
class CChestRoomKeyFlightPresenter final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user);
    void Initialize() override;

    bool IsPresentationRunning() const { return _isPresentationRunning; }
    int DisplayedKeysCount() const { return _displayedKeysCount; }
    int QueuedFlightsCount() const { return _queuedFlightsCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    void OnKeyDroneDowned();
    void HideKey();
    int RequiredKeys() const;
    Platform::CTask<> RunPresentationAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayKeyRevealAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayFlightAndInsertAsync(Platform::CCancellationToken token);

    Platform::CRef<Platform::CRectTransform> _keyContentStartTransform;
    Platform::CRef<Platform::CRectTransform> _keyContentTransform;
    Platform::CRef<Platform::CRectTransform> _keyTransform;
    Platform::CRef<Platform::CCanvasGroup> _keyCanvasGroup;
    Platform::CRef<CChestRoomKeyFlightRays> _rays;
    Platform::CRef<CChestRoomKeyFlightTrayIcon> _trayIcon;
    float _presentationStartDelay = 0.2f;
    float _appearStartScaleMultiplier = 0.5f;
    Platform::EEase _appearEase = Platform::EEase::OutBack;
    float _appearDuration = 0.25f;
    float _appearStartDelay = 0;
    Platform::EEase _keyContentEnterEase = Platform::EEase::OutSine;
    float _keyContentEnterDuration = 0.35f;
    /// The key's scale over the flight's progress, as a multiple of its own.
    OrvaneEngine::SMenuCurve _flightScaleCurve{Platform::EEase::Linear, 1, 1};
    Platform::EEase _flightEase = Platform::EEase::InOutSine;
    float _flightDuration = 0.5f;
    float _holdDuration = 0.8f;
    float _hideDelay = 0.5f;
    std::shared_ptr<OrvaneEngine::CAudioClip> _revealSound;
    std::shared_ptr<OrvaneEngine::CAudioClip> _insertSound;

    std::unique_ptr<Platform::CCancellationSource> _presentationCts;
    bool _isPresentationRunning = false;
    int _displayedKeysCount = 0;
    int _queuedFlightsCount = 0;
    float _flightProgress = 0;
    Platform::vec2 _keyInitialPosition{0};
    Platform::vec3 _keyInitialScale{1};
    Platform::vec2 _keyContentFinalPosition{0};
    bool _isLayoutCaptured = false;
    Platform::vec3 _keyContentEnterEndPosition{0};

    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS(CChestRoomKeyFlightPresenter, _keyContentStartTransform, _keyContentTransform, _keyTransform, _keyCanvasGroup, _rays,
                    _trayIcon, _presentationStartDelay, _appearStartScaleMultiplier, _appearEase, _appearDuration, _appearStartDelay,
                    _keyContentEnterEase, _keyContentEnterDuration, _flightScaleCurve, _flightEase, _flightDuration, _holdDuration,
                    _hideDelay, _revealSound, _insertSound)
};

} // namespace Morvik
