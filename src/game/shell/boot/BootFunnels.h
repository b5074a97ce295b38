/*
 * Defines the analytics funnels of the boot and of a new player's first session as enumerations
 * whose values are the step numbers. A typed Send wraps an enumerator in a step object, which
 * supplies its name and number to the engine's base funnel. The loading and service funnels are
 * used directly as classes, while the first-time funnel sits behind an interface that can also
 * tell the current step. Numbers must rise in the order the steps are meant to be reported.
 */
#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/analytics/AnalyticsFunnel.h"

#include <string>

namespace Morvik
{

/// The loading funnel's steps, "LoadingTechnicalFlow".
enum class ELoadingTechnicalFlow : int
{
    // Below every real step, so it can stand for nothing reported yet.
    None = 0,
    StartLoading = 1,
    ServicesInitialized = 2,
    RemoteConfigFetched = 3,
    UserDataLoaded = 4,
    BaseBundlesLoaded = 5,
    BaseScenesLoaded = 6,
    PrivacyPolicyResolved = 7,
    GameModeLoaded = 8,
};
// Step names sent to analytics are looked up by enumerator, so a new step belongs in this list as
// well as in the enumeration. Renaming an enumerator also renames its step.
ENUM_NAMES(ELoadingTechnicalFlow, None, StartLoading, ServicesInitialized, RemoteConfigFetched, UserDataLoaded, BaseBundlesLoaded,
           BaseScenesLoaded, PrivacyPolicyResolved, GameModeLoaded)

/// The service funnel's steps, "ServiceTechnicalFlow".
enum class EServiceTechnicalFlow : int
{
    None = 0,
    Start = 1,
    SafeServicesInitialized = 2,
    InternetReachable = 3,
    ServicesInitialized = 4,
    ServerEndPointFetched = 5,
    ServerPinged = 6,
    ConnectedToServer = 7,
    SingularSetup = 8,
    ServerResponseParsed = 9,
    MigrationHandled = 10,
};
ENUM_NAMES(EServiceTechnicalFlow, None, Start, SafeServicesInitialized, InternetReachable, ServicesInitialized, ServerEndPointFetched,
           ServerPinged, ConnectedToServer, SingularSetup, ServerResponseParsed, MigrationHandled)

/// The first-time-user-experience funnel's steps, "FirstTimeUserExperience".
enum class EFirstTimeUserExperience : int
{
    // CurrentStep turns a plain number back into one of these values, so renumbering would make a
    // step already reported on a device read as a different one.
    None = 0,
    StartGame = 1,
    LaunchFirstMission = 2,
    FirstMissionBundlesLoaded = 3,
    StartFirstMission = 4,
    FirstCommentatorMessageShown = 5,
    FirstCommentatorMessageClicked = 6,
    MoveWeapon = 7,
    FirstShot = 8,
    FirstEnemyKilled = 9,
    SecondEnemyKilled = 10,
    SecondCommentatorMessageShown = 11,
    SecondCommentatorMessageClicked = 12,
    ThirdEnemyKilled = 13,
    FourthEnemyKilled = 14,
    FinishFirstMission = 15,
    ClickContinue = 16,
    ReturnToMenu = 17,
    // The highest number of this funnel: once it has been reported, no other step here lies above
    // it.
    LaunchSecondMission = 18,
};
ENUM_NAMES(EFirstTimeUserExperience, None, StartGame, LaunchFirstMission, FirstMissionBundlesLoaded, StartFirstMission,
           FirstCommentatorMessageShown, FirstCommentatorMessageClicked, MoveWeapon, FirstShot, FirstEnemyKilled, SecondEnemyKilled,
           SecondCommentatorMessageShown, SecondCommentatorMessageClicked, ThirdEnemyKilled, FourthEnemyKilled, FinishFirstMission,
           ClickContinue, ReturnToMenu, LaunchSecondMission)

/// A funnel step named after its enumerator.
template <class E>
struct SFunnelStepOf final : OrvaneEngine::Analytics::IFunnelStep
{
    // Carries both forms of a step: for EFirstTimeUserExperience::FirstShot, StepName gives
    // "FirstShot" and Step gives 8.
    explicit SFunnelStepOf(E step) : Value(step) {}
    std::string StepName() const override { return Platform::EnumName(Value); }
    int Step() const override { return static_cast<int>(Value); }

    E Value;
};

/// A funnel of one step enumeration; each step is reported once per device, and only above the last one reported.
template <class E>
class CEnumFunnel : public OrvaneEngine::Analytics::CBaseAnalyticsFunnel
{
public:
    using CBaseAnalyticsFunnel::CBaseAnalyticsFunnel;
    using CBaseAnalyticsFunnel::Send;

    // Declaring this overload would hide the base's Send, which is why the using-declaration above
    // brings it back. The step object is a temporary that lives until the base call returns, so it
    // is valid only during that call.
    void Send(E step) { CBaseAnalyticsFunnel::Send(SFunnelStepOf<E>(step)); }
};

using SLoadingFunnelStep = SFunnelStepOf<ELoadingTechnicalFlow>;
using STechnicalFunnelStep = SFunnelStepOf<EServiceTechnicalFlow>;
using SFirstTimeUserExperienceStep = SFunnelStepOf<EFirstTimeUserExperience>;

/// The boot's loading funnel, "LoadingTechnicalFlow".
class CAnalyticsLoadingFunnel final : public CEnumFunnel<ELoadingTechnicalFlow>
{
public:
    // The funnel's name is a separate literal, not derived from the enumeration, so renaming the
    // type leaves the reported funnel name unchanged.
    explicit CAnalyticsLoadingFunnel(OrvaneEngine::IAnalytics& analytics) : CEnumFunnel("LoadingTechnicalFlow", analytics) {}
};

/// The service funnel of the service start-up and the server connection, "ServiceTechnicalFlow".
class CAnalyticsTechnicalFunnel final : public CEnumFunnel<EServiceTechnicalFlow>
{
public:
    explicit CAnalyticsTechnicalFunnel(OrvaneEngine::IAnalytics& analytics) : CEnumFunnel("ServiceTechnicalFlow", analytics) {}
};

/// The new player's way from the first launch to the second mission, "FirstTimeUserExperience".
class IFirstTimeUserExperienceFlow
{
public:
    virtual ~IFirstTimeUserExperienceFlow() = default;
    /// The last step reported on this device; None before the first.
    virtual EFirstTimeUserExperience CurrentStep() const = 0;
    virtual void Send(EFirstTimeUserExperience step) = 0;
};

// Holds the funnel as a member instead of deriving from it, so the class offers only typed steps.
class CAnalyticsFirstTimeUserExperienceFunnel final : public IFirstTimeUserExperienceFlow
{
public:
    explicit CAnalyticsFirstTimeUserExperienceFunnel(OrvaneEngine::IAnalytics& analytics) : _funnel("FirstTimeUserExperience", analytics) {}

    // The cast has no range check; it relies on the number having come from this enumeration, as
    // 15 does for FinishFirstMission.
    EFirstTimeUserExperience CurrentStep() const override { return static_cast<EFirstTimeUserExperience>(_funnel.CurrentValue().Step()); }
    void Send(EFirstTimeUserExperience step) override { _funnel.Send(step); }

private:
    CEnumFunnel<EFirstTimeUserExperience> _funnel;
};

} // namespace Morvik
