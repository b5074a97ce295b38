#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class ICrashlytics;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CGameModeLoadStartedSignal;
struct CGameModeLoadedSignal;
struct CLiveEventsStateChangedSignal;

/// Leaves a trail in crash reports of the game's mode switches and its live events starting and ending.
class CMorvikGameCrashlytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMorvikGameCrashlytics(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICrashlytics& crashlytics)
        : _eventBus(eventBus), _crashlytics(crashlytics)
    {
    }

    void Initialize() override;

private:
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ICrashlytics& _crashlytics;
};

} // namespace Morvik
