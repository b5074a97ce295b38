#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CAudioClip;
class CUiButton;
class CUiSpriteSwapper;
class IAudioManager;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CLuckyWheelMenu;
class CLuckyWheelRewardCard;

/// Where the wheel stands in one spin.
enum class ELuckyWheelState : int
{
    None = 0,
    Waiting = 1,
    Starting = 2,
    Spinning = 3,
    Claiming = 4,
};
ENUM_NAMES(ELuckyWheelState, None, Waiting, Starting, Spinning, Claiming)

/// Turns the lucky wheel: a slow idle drift while it waits, a run-up along the start curve, then a slow-down along
/// the end curve that stops inside the winning segment, 9 to 27 degrees off its centre, after at least one extra turn.
/// It lights the card under the pointer and ticks as each segment passes; the skip button hurries the slow-down.
class CLuckyWheelRotator final : public Platform::CComponent,
                                 public OrvaneEngine::IMenuCloseEnd,
                                 public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr int WheelSize = 6;
    static constexpr float SegmentAngle = 60.0f;
    /// Extra full turns a spin makes.
    static constexpr int WheelRounds = 1;
    static constexpr float PassiveSpeed = 20.0f;
    static constexpr float PassiveAcceleration = 10.0f;
    /// Degrees a second at a curve value of 1.
    static constexpr float LowWheelSpeedSpeed = 1600.0f;
    static constexpr float SkipWheelSpeed = 8000.0f;
    static constexpr float NormalStartDuration = 1.0f;
    /// The share of the required turn after which the wheel counts as stopped.
    static constexpr float StopThreshold = 0.9999f;

    void Inject(OrvaneEngine::IAudioManager& audioManager) { _audioManager = &audioManager; }
    /// Builds the curves and binds the skip button.
    void Construct() override;
    void OnMenuCloseEnd() override;

    void StartNewWaitingSpin();
    /// Spins to the card's segment.
    void StartSpin(const CLuckyWheelRewardCard& winCard, bool isPremium);
    /// The normal wheel's looks, or the boosted wheel's.
    void ChangeVisual(bool isFree);
    /// Hurries a spin under way; nothing otherwise.
    void TryStopSpin();
    void ResetData();

    ELuckyWheelState CurrentState() const { return _state; }
    bool IsProcessing() const { return _state == ELuckyWheelState::Starting || _state == ELuckyWheelState::Spinning; }
    /// The card under the pointer.
    int RewardIndex() const { return _rewardIndex; }
    int EndIndex() const { return _endIndex; }
    /// Degrees travelled inside the segment under the pointer; 30 is its centre.
    float SegmentRotation() const { return _segmentRotation; }
    /// The wheel's angle, 0 to 360, counter-clockwise.
    float EulerRotation() const { return _eulerRotation; }
    float RequiredRotation() const { return _requiredRotation; }
    float WheelSpeed() const { return _wheelSpeed; }
    const Platform::CAnimationCurve& StartCurve() const { return _startSpeed; }
    const Platform::CAnimationCurve& EndCurve() const { return _endSpeed; }

    /// The required turn from the highlighted card and the offset inside it to the winning card; j is the distance
    /// from the winning segment's centre (9 to 27) and the sign the side. Never 0 or less.
    static float RequiredRotationFor(int rewardIndex, float segmentRotation, int endIndex, float j, bool positive);

protected:
    void Update() override;

private:
    void SetState(ELuckyWheelState state);
    void Rotate(float speed, float deltaTime);
    void BeginSpinning();
    void SetGlow(int index, bool on);
    void PlayTick();
    static Platform::CAnimationCurve BuildCurve(const std::vector<Platform::vec2>& keys);

    Platform::CRef<Platform::CRectTransform> _holder;
    Platform::CRef<CLuckyWheelMenu> _parentMenu;
    /// Speed factors over normalised time, as (time, factor) keys joined linearly. The end curve must stay above 0 up
    /// to the stop threshold, or the wheel never stops, and be small near 1, or it overshoots its segment and the
    /// highlight, which moves one card a frame at most, lags behind at skip speed.
    std::vector<Platform::vec2> _startCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    std::vector<Platform::vec2> _endCurve{{0.0f, 1.0f}, {1.0f, 0.02f}};
    Platform::CRef<OrvaneEngine::CUiButton> _skipButton;
    std::vector<Platform::CRef<OrvaneEngine::CUiSpriteSwapper>> _spriteSwappers;
    std::shared_ptr<OrvaneEngine::CAudioClip> _tickClip;

    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CAnimationCurve _startSpeed;
    Platform::CAnimationCurve _endSpeed;
    ELuckyWheelState _state = ELuckyWheelState::None;
    float _wheelRotation = 0.0f;
    float _segmentRotation = 30.0f;
    float _currentPassiveSpeed = 0.0f;
    float _requiredRotation = 0.0f;
    float _currentRotation = 0.0f;
    float _eulerRotation = 0.0f;
    float _stateTime = 0.0f;
    int _rewardIndex = 0;
    float _startDuration = NormalStartDuration;
    float _wheelSpeed = LowWheelSpeedSpeed;
    int _endIndex = 0;
    bool _isPremium = false;

    AUTHORED_FIELDS(CLuckyWheelRotator, _holder, _parentMenu, _startCurve, _endCurve, _skipButton, _spriteSwappers, _tickClip)
};

} // namespace Morvik
