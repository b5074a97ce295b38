#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
struct CGameModeActivatedSignal;

/// Whether the player has ever completed the tutorial mission, as it stood when the current game mode was activated.
class CSnipeTutorialStateProvider final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user)
    {
        _eventBus = &eventBus;
        _user = &user;
    }

    void Initialize() override;
    void TryRefreshTutorialMissionState();

    bool IsTutorialMissionDone() const { return _isTutorialMissionDone; }
    void SetTutorialMissionDone(bool done) { _isTutorialMissionDone = done; }

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    bool _isTutorialMissionDone = false;
};

} // namespace Morvik
