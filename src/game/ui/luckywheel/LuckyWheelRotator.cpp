/*
 * Drives one spin as a small state machine: Update advances the current state, Rotate turns its
 * speed into degrees, and SetState resets the clock and speed on every change. StartNewWaitingSpin
 * lights card 0 and lets the wheel drift; StartSpin then stores the winner and begins the run-up.
 * BeginSpinning fixes the exact turn still to make, and the slow-down ends by distance covered,
 * not by time. The menu hears of the result through OnSpinFinished. Construct has to run before
 * the first spin, because Update evaluates the curves it builds.
 */
#include "game/ui/luckywheel/LuckyWheelRotator.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "game/ui/luckywheel/LuckyWheelMenu.h"
#include "game/ui/luckywheel/LuckyWheelRewardCard.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CLuckyWheelRotator);

using namespace Platform;

// Each key holds one value, with x as time and y as the speed factor. Linear joins put the default
// end curve at 0.51 halfway, between 1 and 0.02.
Platform::CAnimationCurve CLuckyWheelRotator::BuildCurve(const std::vector<vec2>& keys)
{
    CAnimationCurve curve;
    for (const auto& key : keys)
    {
        const std::array<float, 1> value{key.y};
        curve.AddKey(key.x, value, EKeyInterpolation::Linear);
    }
    curve.Finish();
    return curve;
}

void CLuckyWheelRotator::Construct()
{
    _startSpeed = BuildCurve(_startCurve);
    _endSpeed = BuildCurve(_endCurve);
    _skipButton->SetAction([this] { TryStopSpin(); });
    SetState(ELuckyWheelState::None);
}

// Drops a spin under way without calling OnSpinFinished.
void CLuckyWheelRotator::OnMenuCloseEnd()
{
    SetState(ELuckyWheelState::None);
}

// Every change puts the speed back to normal, so a skip has to set its own speed after the change
// of state. Only None disables the component; Claiming leaves it enabled and Update then just
// keeps the button hidden.
void CLuckyWheelRotator::SetState(ELuckyWheelState state)
{
    _state = state;
    _stateTime = 0.0f;
    _startDuration = NormalStartDuration;
    _wheelSpeed = LowWheelSpeedSpeed;
    SetEnabled(state != ELuckyWheelState::None);
    if (state == ELuckyWheelState::None || state == ELuckyWheelState::Claiming)
    {
        _skipButton->Object().SetActive(false);
    }
}

void CLuckyWheelRotator::StartNewWaitingSpin()
{
    ResetData();
    SetState(ELuckyWheelState::Waiting);
    SetGlow(_rewardIndex, true);
}

void CLuckyWheelRotator::ResetData()
{
    // The glow goes off before the index returns to 0, or the old card would stay lit.
    SetGlow(_rewardIndex, false);
    _currentRotation = 0.0f;
    _eulerRotation = 0.0f;
    _rewardIndex = 0;
    _segmentRotation = SegmentAngle / 2;
    _currentPassiveSpeed = 0.0f;
    // A turn of zero moves nothing but writes the reset angle to the holder and levels the labels.
    Rotate(0.0f, 0.0f);
}

// The wheel's angle and the lit card are kept, so the run-up carries on from wherever the drift
// left them.
void CLuckyWheelRotator::StartSpin(const CLuckyWheelRewardCard& winCard, bool isPremium)
{
    _isPremium = isPremium;
    _endIndex = winCard.Index();
    SetState(ELuckyWheelState::Starting);
}

void CLuckyWheelRotator::ChangeVisual(bool isFree)
{
    for (const auto& swapper : _spriteSwappers)
    {
        swapper->SetSprite(isFree ? 0 : 1);
    }
}

void CLuckyWheelRotator::TryStopSpin()
{
    if (!IsProcessing())
    {
        return;
    }
    if (_state == ELuckyWheelState::Starting)
    {
        // A skip during the run-up cuts it short. The turn is worked out from the present offset,
        // so the winner stays the same.
        BeginSpinning();
    }
    _wheelSpeed = SkipWheelSpeed;
}

float CLuckyWheelRotator::RequiredRotationFor(int rewardIndex, float segmentRotation, int endIndex, float j, bool positive)
{
    // Steps are counted forward round the wheel: from card 4 to card 1 is 1 + 6 - 4 = 3. With an
    // offset of 10, j = 12 and the positive side, the turn is 42 + 180 + 360 - 10 = 572 degrees,
    // which ends 42 degrees into card 1.
    const int steps = (endIndex < rewardIndex ? endIndex + WheelSize : endIndex) - rewardIndex;
    float required =
        ((positive ? j : -j) + SegmentAngle / 2) + (static_cast<float>(steps) * SegmentAngle + 360.0f * WheelRounds - segmentRotation);
    if (required <= 0.0f)
    {
        // Whole turns are added, so the landing point stays the same: -400 gains 3 * 360 and
        // becomes 680.
        required += (std::fabs(std::floor(required / 360.0f)) + 1.0f) * 360.0f;
    }
    return required;
}

void CLuckyWheelRotator::BeginSpinning()
{
    auto& random = CRandomSource::Global();
    const float j = random.Range(9.0f, 27.0f);
    const bool positive = random.Range(0.0f, 1.0f) < 0.5f;
    const float required = RequiredRotationFor(_rewardIndex, _segmentRotation, _endIndex, j, positive);
    SetState(ELuckyWheelState::Spinning);
    // Progress is measured from here, so the degrees of the drift and the run-up must not count
    // towards the required turn.
    _currentRotation = 0.0f;
    _requiredRotation = required;
}

void CLuckyWheelRotator::Update()
{
    const float deltaTime = CScheduler::HasCurrent() ? CScheduler::Current().DeltaTime() : 0.0f;
    _stateTime += deltaTime;
    switch (_state)
    {
    case ELuckyWheelState::Waiting:
        _skipButton->Object().SetActive(false);
        _currentPassiveSpeed = std::min(_currentPassiveSpeed + PassiveAcceleration * deltaTime, PassiveSpeed);
        Rotate(_currentPassiveSpeed, deltaTime);
        break;
    case ELuckyWheelState::Starting:
    {
        _skipButton->Object().SetActive(true);
        const float t = std::clamp(_stateTime / _startDuration, 0.0f, 1.0f);
        // Rotating before BeginSpinning lets the required turn take in this frame's movement.
        Rotate(_startSpeed.Evaluate(t) * _wheelSpeed, deltaTime);
        if (t >= 1.0f)
        {
            BeginSpinning();
        }
        break;
    }
    case ELuckyWheelState::Spinning:
    {
        _skipButton->Object().SetActive(true);
        const float t = _currentRotation / _requiredRotation;
        Rotate(_endSpeed.Evaluate(t) * _wheelSpeed, deltaTime);
        if (t > StopThreshold)
        {
            const bool premium = _isPremium;
            // The state changes before the menu is called, so the menu finds IsProcessing false
            // and a state it sets in the call is not overwritten.
            SetState(ELuckyWheelState::Claiming);
            _parentMenu->OnSpinFinished(premium);
        }
        break;
    }
    default:
        _skipButton->Object().SetActive(false);
        break;
    }
}

void CLuckyWheelRotator::Rotate(float speed, float deltaTime)
{
    const float d = speed * deltaTime;
    _segmentRotation += d;
    _currentRotation += d;
    // _currentRotation is left unwrapped because the required turn can exceed 360; _eulerRotation
    // wraps below. From an offset of 50, a step of 25 gives 75, which lights the next card at
    // offset 15.
    _eulerRotation += d;
    // One card a frame at most: the end curve keeps the last frames slow enough for the highlight to catch up.
    if (_segmentRotation > SegmentAngle)
    {
        SetGlow(_rewardIndex, false);
        _rewardIndex = (_rewardIndex + 1) % WheelSize;
        SetGlow(_rewardIndex, true);
        _segmentRotation -= SegmentAngle;
        PlayTick();
    }
    else if (_segmentRotation < 0.0f)
    {
        SetGlow(_rewardIndex, false);
        // Adding WheelSize keeps the remainder from going negative: going back from card 0 gives
        // 5.
        _rewardIndex = (_rewardIndex + WheelSize - 1) % WheelSize;
        SetGlow(_rewardIndex, true);
        _segmentRotation += SegmentAngle;
        PlayTick();
    }
    if (_eulerRotation > 360.0f)
    {
        _eulerRotation -= 360.0f;
    }
    else if (_eulerRotation < 0.0f)
    {
        _eulerRotation += 360.0f;
    }
    _wheelRotation = _eulerRotation;
    _holder->Object().Transform().SetLocalEulerAngles(vec3(0.0f, 0.0f, _wheelRotation));
    // The prizes' words stay level with the wheel's frame, which does not turn, so that a label on the lower half
    // does not read upside down.
    if (_parentMenu)
    {
        const quat level = Object().Transform().Rotation();
        for (const auto& card : _parentMenu->RewardCards())
        {
            if (card)
            {
                card->KeepLabelsLevel(level);
            }
        }
    }
}

void CLuckyWheelRotator::PlayTick()
{
    if (_tickClip && _audioManager)
    {
        _audioManager->PlaySound2D(*_tickClip, false);
    }
}

void CLuckyWheelRotator::SetGlow(int index, bool on)
{
    const auto& cards = _parentMenu->RewardCards();
    // An index without a card is ignored, so the pointer can pass an empty place.
    if (index >= 0 && static_cast<std::size_t>(index) < cards.size() && cards[static_cast<std::size_t>(index)])
    {
        cards[static_cast<std::size_t>(index)]->SetActiveGlow(on);
    }
}

} // namespace Morvik
