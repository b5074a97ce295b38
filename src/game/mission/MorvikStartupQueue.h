#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "engine/input/IInputLock.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CGameModeLoadedSignal;

/// Each time the main menu has loaded, opens a one-frame bracket in which input is locked and the lazy start-up
/// queue holds back its pop-ups, so that the game's own start-up run goes first.
class CMorvikStartupQueue final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* LockName = "MorvikStartupQueue";

    CMorvikStartupQueue(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Inject(OrvaneEngine::CEventSystem* eventSystem);
    ~CMorvikStartupQueue() override;

    void Initialize() override;

    const OrvaneEngine::IInputLock& InputLock() const;

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    Platform::CTask<> RunStartup(Platform::CCancellationToken token);

    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<OrvaneEngine::IInputLock> _inputLock;
};

} // namespace Morvik
