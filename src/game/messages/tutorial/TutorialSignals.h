/*
 * Carries the messages by which tutorials report their progress and ask for on-screen guidance,
 * each a plain struct for the event bus. The progress signals name a tutorial by its type; the
 * others ask for the commentator, the shoot helper, a feature target, the arrow, the hand or the
 * highlight. Arrow, hand and highlight come in show and hide pairs. A show signal holds its target
 * through a shared pointer, so a receiver can keep the target and ask for its position again as it
 * moves. A hide signal carries no data, so it cannot single out one of several shown items.
 */
#pragma once

#include "platform/math/Math.h"
#include "engine/events/EventBusSignal.h"
#include "game/messages/tutorial/TutorialTargets.h"

#include <memory>
#include <string>

namespace ServerData
{
enum class ETutorialType : int;
} // namespace ServerData

namespace Morvik
{

// Declared with their underlying type, so signals can hold these enums by value without the full
// definitions; the int has to match the definition, as it does for ETutorialRect.
enum class ETutorialArrowDirection : int;
enum class ETutorialCommentatorType : int;
enum class ETutorialHighlightRectType : int;
enum class ETutorialRect : int;
enum class ETutorialShootHelperState : int;

// The tutorial is held in Type here, while the completed, cancelled and funnel signals hold it in
// TutorialType.
struct CTutorialStartedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CTutorialStartedSignal(ServerData::ETutorialType type) : Type(type) {}

    ServerData::ETutorialType Type;
};

struct CTutorialCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CTutorialCompletedSignal(ServerData::ETutorialType tutorialType) : TutorialType(tutorialType) {}

    ServerData::ETutorialType TutorialType;
};

struct CTutorialCanceledSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CTutorialCanceledSignal(ServerData::ETutorialType tutorialType) : TutorialType(tutorialType) {}

    ServerData::ETutorialType TutorialType;
};

/// The tutorial progress of the player model changed.
struct CTutorialsUpdatedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CTutorialFunnelAnalyticsSignal final : OrvaneEngine::IEventBusSignal
{
    CTutorialFunnelAnalyticsSignal(ServerData::ETutorialType tutorialType, std::string stepName, int stepNumber)
        : TutorialType(tutorialType), StepName(std::move(stepName)), StepNumber(stepNumber)
    {
    }

    ServerData::ETutorialType TutorialType;
    std::string StepName;
    int StepNumber;
};

struct CSetTutorialCommentatorSignal final : OrvaneEngine::IEventBusSignal
{
    // The delay stands between the two flags, and bool and float convert into each other silently,
    // so swapped arguments still compile. With (type, key, true, 1.5f, false) the background is
    // on, the delay is 1.5 seconds and UseBlacklistCharacter is false.
    CSetTutorialCommentatorSignal(ETutorialCommentatorType type, std::string textLocalizationKey, bool useBackground,
                                  float tabToContinueDelay, bool useBlacklistCharacter)
        : Type(type),
          TextLocalizationKey(std::move(textLocalizationKey)),
          UseBackground(useBackground),
          UseBlacklistCharacter(useBlacklistCharacter),
          TabToContinueDelay(tabToContinueDelay)
    {
    }

    ETutorialCommentatorType Type;
    std::string TextLocalizationKey;
    bool UseBackground;
    bool UseBlacklistCharacter;
    /// Seconds before a tap continues.
    float TabToContinueDelay;
};

struct CTutorialCommentatorShownSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CTutorialCommentatorHiddenSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CSetTutorialShootHelperSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CSetTutorialShootHelperSignal(ETutorialShootHelperState state) : State(state) {}

    ETutorialShootHelperState State;
};

struct CSetUnlockFeatureTargetSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CSetUnlockFeatureTargetSignal(ETutorialRect targetRect) : TargetRect(targetRect) {}

    // An id and not a pointer, so the receiver has to find the control itself, for instance
    // through ITutorialRectsProvider, whose GetRect answers null while nothing is registered under
    // the id.
    ETutorialRect TargetRect;
};

struct CShowTutorialArrowSignal final : OrvaneEngine::IEventBusSignal
{
    CShowTutorialArrowSignal(std::shared_ptr<ITutorialGraphicsTarget> target, ETutorialArrowDirection direction)
        : Target(std::move(target)), Direction(direction)
    {
    }

    // A copy of the signal shares this same target object.
    std::shared_ptr<ITutorialGraphicsTarget> Target;
    ETutorialArrowDirection Direction;
};

struct CHideTutorialArrowSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Show the tutorial hand at a target; the setters chain: CShowTutorialHandSignal(target).SetFlipX().
struct CShowTutorialHandSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CShowTutorialHandSignal(std::shared_ptr<ITutorialGraphicsTarget> target) : Target(std::move(target)) {}

    // Replaces the offset and does not add to it: (10, 0) followed by (0, 5) leaves (0, 5).
    CShowTutorialHandSignal& SetAnchoredOffset(float x, float y)
    {
        AnchoredOffset = Platform::vec2(x, y);
        // This is the same object, not a copy. When the chain starts from a temporary, that
        // temporary ends with the full expression, so it has to be posted or copied there and not
        // kept by reference.
        return *this;
    }
    CShowTutorialHandSignal& SetClockwiseHandRotation(float degrees)
    {
        // Stored as given, without wrapping: 450 stays 450.
        ClockwiseHandRotation = degrees;
        return *this;
    }
    CShowTutorialHandSignal& SetDelayInSecsBeforeShow(float seconds)
    {
        DelayInSecsBeforeShow = seconds;
        return *this;
    }
    CShowTutorialHandSignal& SetFlipX()
    {
        // The setter can only switch the flip on; a new signal starts without it.
        FlipX = true;
        return *this;
    }

    std::shared_ptr<ITutorialGraphicsTarget> Target;
    Platform::vec2 AnchoredOffset{0.0f};
    /// Degrees.
    float ClockwiseHandRotation = 0.0f;
    float DelayInSecsBeforeShow = 0.0f;
    bool FlipX = false;
};

struct CHideTutorialHandSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Highlight a point of the screen; the setters chain like the hand's.
struct CShowTutorialHighlightSignal final : OrvaneEngine::IEventBusSignal
{
    CShowTutorialHighlightSignal(std::shared_ptr<ITutorialHighlightPoint> target, ETutorialHighlightRectType type)
        : Target(std::move(target)), Type(type)
    {
    }
    /// Highlights a UI rectangle as it stands.
    CShowTutorialHighlightSignal(Platform::CRectTransform& rect, ETutorialHighlightRectType type)
        : Target(std::make_shared<CRectTutorialHighlightPoint>(rect)), Type(type)
    {
    }

    CShowTutorialHighlightSignal& SetAnchoredOffset(float x, float y)
    {
        AnchoredOffset = Platform::vec2(x, y);
        return *this;
    }
    // Target->Size() does not include this offset, so whoever draws the highlight has to apply it.
    CShowTutorialHighlightSignal& SetSizeOffset(float x, float y)
    {
        SizeOffset = Platform::vec2(x, y);
        return *this;
    }

    // In the rectangle form this is a wrapper that reads centre and size from the rect on request,
    // so a rect that moves after the signal was built is reported at its new place.
    std::shared_ptr<ITutorialHighlightPoint> Target;
    Platform::vec2 AnchoredOffset{0.0f};
    Platform::vec2 SizeOffset{0.0f};
    ETutorialHighlightRectType Type;
};

struct CHideTutorialHighlightSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The blacklist-event tray icon was tapped while that event is only an offline placeholder.
struct CBlacklistTutorialTrayIconOfflineSignal final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Morvik
