#pragma once

#include "game/duel/DuelRecords.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
class IMapper;
} // namespace OrvaneEngine

namespace ServerData
{
class CCharactersConfigBase;
}

namespace Morvik
{

class CHitBuilder;
class CUser;
class IGameModeManager;
struct CGameModeDeactivatedSignal;
struct CGameTimeTickSignal;
struct CGetOpponentResultRequest;
struct CGetOpponentResultResponse;
struct CMissionEndSignal;
struct CPlayerHealthChangedSignal;
struct CStartDuelRequest;
struct CTargetHitSignal;

/// How a duel went for the player.
enum class EMissionResult : int
{
    Win = 1,
    Lose = 2,
    Draw = 3,
};
ENUM_NAMES(EMissionResult, Win, Lose, Draw)

/// Runs a 60-second duel against a recorded opponent: the player scores for kills while the opponent's recorded
/// kills and deaths replay on the same clock, and the higher score wins. While a duel runs the player cannot die.
class CDuelModeHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float DuelSeconds = 60.0f;

    CDuelModeHandler(OrvaneEngine::IEventBus& eventBus, const ServerData::CCharactersConfigBase& characters,
                     IGameModeManager& gameModeManager, CUser& user, CHitBuilder& hitBuilder, OrvaneEngine::IMapper& mapper);

    bool IsActive() const { return _isActive; }
    /// Readies a duel at the mission's start: the records from zero, the opponent's actions, a full clock. Nothing
    /// counts until the duel is started.
    void Setup();
    /// Lose with fewer points than the opponent, Win with more, Draw when equal.
    EMissionResult GetMissionResult() const;

    int CountPlayerPoints() const { return _player.CurrentPoints(); }
    int CountOpponentPoints() const { return _opponent.CurrentPoints(); }
    float RemainingTime() const { return _remainingTime; }
    const CPlayerDuelRecord& PlayerRecord() const { return _player; }

private:
    void OnStartDuel(const CStartDuelRequest& request);
    void OnGameTimeTick(const CGameTimeTickSignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);
    void OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    CGetOpponentResultResponse OnGetOpponentResult(const CGetOpponentResultRequest& request);
    void SendPoints(int points, bool isPlayerPoints);

    OrvaneEngine::IEventBus& _eventBus;
    IGameModeManager& _gameModeManager;
    CUser& _user;
    CHitBuilder& _hitBuilder;
    OrvaneEngine::IMapper& _mapper;
    CPlayerDuelRecord _player;
    COpponentDuelRecord _opponent;
    float _remainingTime = DuelSeconds;
    bool _isSetUp = false;
    bool _isActive = false;
};

} // namespace Morvik
