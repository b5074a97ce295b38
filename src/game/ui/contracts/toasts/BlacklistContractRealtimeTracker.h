#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CContract;
class IGameModeManager;
struct CContractProgressChangedSignal;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;

/// Tells when a live event's side contract is completed, and whether that happened while the mission still ran, so
/// its toast can show over the mission at once. A completion in a mission is told a moment later: when the shot that
/// completed it also ended the mission, the toast waits for the main menu instead.
class CBlacklistContractRealtimeTracker final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int MissionEndGraceMs = 200;

    CBlacklistContractRealtimeTracker(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// A side contract of a live event that this change completed.
    static bool IsBlacklistCompletion(const CContract& contract, int prevProgress);

private:
    void OnContractProgressChanged(const CContractProgressChangedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    Platform::CTask<> SendAfterGrace(std::shared_ptr<CContract> contract);

    IGameModeManager& _gameModeManager;
    OrvaneEngine::IEventBus& _eventBus;
    bool _missionEnded = false;
};

} // namespace Morvik
