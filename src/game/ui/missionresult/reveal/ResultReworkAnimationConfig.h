#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Morvik
{

/// How far each section of the reveal starts before the previous one has ended.
struct SResultSectionOverlaps
{
    float HeaderToMethods = 0;
    float MethodsToMain = 0;
    float MainToBonus = 0;
    float BonusToFooter = 0;

    AUTHORED_FIELDS(SResultSectionOverlaps, HeaderToMethods, MethodsToMain, MainToBonus, BonusToFooter)
};

/// The title: its parts close in and it grows from nothing.
struct SResultHeaderAnim
{
    float Duration = 0.4f;
    float SpacingFrom = -25;
    float SpacingTo = 12;
    Platform::EEase SpacingEase = Platform::EEase::OutSine;
    float TextSpacingFrom = -300;
    float TextSpacingTo = 17.35f;

    AUTHORED_FIELDS(SResultHeaderAnim, Duration, SpacingFrom, SpacingTo, SpacingEase, TextSpacingFrom, TextSpacingTo)
};

/// The damped swing of the empty badge slot when the mission earned no play style.
struct CMethodsShakeAnim
{
    float MinRotation = -8;
    float MaxRotation = 8;
    float Duration = 0.4f;
    int PingPongCount = 3;
    float Damping = 0.6f;
    Platform::EEase Ease = Platform::EEase::InOutSine;

    AUTHORED_FIELDS(CMethodsShakeAnim, MinRotation, MaxRotation, Duration, PingPongCount, Damping, Ease)
};

struct SResultMethodsAnim
{
    float FillDelay = 0.1f;
    float FillDuration = 0.4f;
    Platform::EEase FillEase = Platform::EEase::OutSine;
    CMethodsShakeAnim Shake;

    AUTHORED_FIELDS(SResultMethodsAnim, FillDelay, FillDuration, FillEase, Shake)
};

struct SResultMainRewardsAnim
{
    float CardStartScale = 1.5f;
    float CardRevealDuration = 0.3f;
    Platform::EEase CardRevealEase = Platform::EEase::OutBack;
    float CardOverlap = 0;
    float AmountCountDuration = 0.6f;
    Platform::EEase AmountCountEase = Platform::EEase::OutSine;

    AUTHORED_FIELDS(SResultMainRewardsAnim, CardStartScale, CardRevealDuration, CardRevealEase, CardOverlap, AmountCountDuration,
                    AmountCountEase)
};

struct SResultBonusAnim
{
    float NameRevealDuration = 0.5f;
    float CountDuration = 0.5f;
    Platform::EEase CountEase = Platform::EEase::OutSine;
    float EntryOverlap = 0;

    AUTHORED_FIELDS(SResultBonusAnim, NameRevealDuration, CountDuration, CountEase, EntryOverlap)
};

struct SResultTotalAnim
{
    Platform::EEase MultiplyEase = Platform::EEase::OutSine;
    float MultiplyDuration = 0.5f;
    Platform::EEase CountEase = Platform::EEase::OutSine;

    AUTHORED_FIELDS(SResultTotalAnim, MultiplyEase, MultiplyDuration, CountEase)
};

/// Every timing, scale and ease of the sectioned reveal of a won mission, set on the screen and only read by code.
class CResultReworkAnimationConfig final : public Platform::CComponent
{
public:
    const SResultSectionOverlaps& SectionOverlaps() const { return _sectionOverlaps; }
    const SResultHeaderAnim& Header() const { return _header; }
    const SResultMethodsAnim& Methods() const { return _methods; }
    const SResultMainRewardsAnim& MainRewards() const { return _mainRewards; }
    const SResultBonusAnim& Bonus() const { return _bonus; }
    const SResultTotalAnim& Total() const { return _total; }

private:
    SResultSectionOverlaps _sectionOverlaps;
    SResultHeaderAnim _header;
    SResultMethodsAnim _methods;
    SResultMainRewardsAnim _mainRewards;
    SResultBonusAnim _bonus;
    SResultTotalAnim _total;

    AUTHORED_FIELDS(CResultReworkAnimationConfig, _sectionOverlaps, _header, _methods, _mainRewards, _bonus, _total)
};

} // namespace Morvik
