#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EMissionType : int;
}

namespace Morvik
{

class CUser;
class IGameModeManager;
struct CMissionEndSignal;

/// Pays a won side-job mission: grants the chosen client's career XP and completes the client, so that the next
/// client of that job is chosen. A lost one keeps its client chosen for the next try.
// PENDING: the side job's board, which this opens on the player's return with the completed client, is to come
// with the side job's screens.
class CSideJobMissionReturnHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CSideJobMissionReturnHandler(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus, CUser& user)
        : _gameModeManager(gameModeManager), _eventBus(eventBus), _user(user)
    {
    }

    void Initialize() override;

private:
    void OnMissionEnd(const CMissionEndSignal& signal);
    void GrantBaseXp(ServerData::EMissionType jobType);

    IGameModeManager& _gameModeManager;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
};

} // namespace Morvik
