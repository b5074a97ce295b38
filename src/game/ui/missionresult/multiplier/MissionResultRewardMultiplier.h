/*
 * Joins a multiplier slider to a rewarded-ad button, an optional price button and an optional test
 * button, and reports the result through a single callback. The owner sets that callback with
 * SetActionOnMultiplierStop before a button can succeed, then shows the view with one of the two
 * show methods. The callback gets the multiplier and the way it was paid for; granting the reward
 * is left to the owner.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/missionresult/multiplier/RewardMultiplierSlider.h"
#include "game/ui/widgets/ViewContent.h"

#include <functional>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;
class CUiBuyButton;
class CUser;
// The fixed underlying type lets the enum be passed by value here without its full definition.
enum class EMissionRewardMultiplyMethod : int;

/// The game-of-skill multiplier: the sweeping strip, a watch-ad button that stops it and multiplies by the zone
/// under the pointer once the ad was watched, and an optional hard-currency button that does the same for a price.
class CMissionResultRewardMultiplier final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using FStopAction = std::function<void(float multiplier, EMissionRewardMultiplyMethod method)>;

    CMissionResultRewardMultiplier();
    ~CMissionResultRewardMultiplier() override;

    void Inject(const ServerData::CMissionRewardMultiplierConfig& multiplierConfig, OrvaneEngine::CEventSystem& eventSystem,
                OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser* user);
    void Initialize() override;

    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token);
    void ShowImmediately();
    void ResetProgress();
    // Replaces any earlier action; while none is set, a success is reported to no one.
    void SetActionOnMultiplierStop(FStopAction action) { _onMultiplierStopAction = std::move(action); }
    void TryRefreshVideoButtonText();
    void OnMultiplySuccess(EMissionRewardMultiplyMethod method);
    Platform::CTask<> OnTestSpinButtonClicked();

    CRewardMultiplierSlider& Slider() const { return *_multiplierSlider; }
    OrvaneEngine::CUiButton& VideoButton() const { return *_videoButton; }
    // Null when the view has no price button, so callers have to test it.
    CUiBuyButton* PriceButton() const { return _priceButton.Get(); }

private:
    Platform::CTask<> WatchAd();
    bool CanAffordPrice() const;

    SViewContent _viewContent;
    Platform::CRef<CRewardMultiplierSlider> _multiplierSlider;
    Platform::CRef<OrvaneEngine::CUiButton> _videoButton;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _videoButtonText;
    Platform::COptionalRef<CUiBuyButton> _priceButton;
    // When empty, the video button's label is left as it was.
    std::string _customVideoButtonLocalizationKey;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _testSpin;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _testSpinText;
    // Keeps OnMultiplySuccess from calling the stop action.
    bool _isTestMode = false;
    // Taken only while the test button's animation plays.
    std::unique_ptr<CInputLock> _inputLock;
    Platform::CServiceRef<const ServerData::CMissionRewardMultiplierConfig> _multiplierConfig;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // May be null, and the price then counts as not affordable.
    Platform::CServiceRef<CUser> _user;
    FStopAction _onMultiplierStopAction;
    // True from the ad request until its answer has been handled.
    bool _isWatchingAd = false;

    AUTHORED_FIELDS(CMissionResultRewardMultiplier, _viewContent, _multiplierSlider, _videoButton, _videoButtonText, _priceButton,
                    _customVideoButtonLocalizationKey, _testSpin, _testSpinText, _isTestMode)
};

} // namespace Morvik
