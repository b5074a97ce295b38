#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"
#include "game/duel/DuelRecords.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
class IMapper;
class IMenuManager;
} // namespace OrvaneEngine

namespace ServerData
{
class CCharactersConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CGameModeFactory;
class CHitBuilder;
class COpponentAvatarGenerator;
class CSoftCurrencyInflationHandler;
class CUser;
class IGameModeManager;
class IRemoteConfig;
struct CConnectionStatusChangedSignal;
struct CGameModeDeactivatedSignal;
struct CGameTimeTickSignal;
struct CGetOpponentResultRequest;
struct CGetOpponentResultResponse;
struct CMissionEndSignal;
struct CPlayerHealthChangedSignal;
struct CShootSignal;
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
    /// What the duel reaches only for its opponent, its reward and its way out.
    void Inject(COpponentAvatarGenerator& avatarGenerator, OrvaneEngine::IMenuManager& menuManager, CGameModeFactory& gameModeFactory,
                IRemoteConfig& remoteConfig, CSoftCurrencyInflationHandler& softCurrencyInflation);

    bool IsActive() const { return _isActive; }
    /// Readies a duel at the mission's start: the records from zero, the opponent's actions, a full clock. Nothing
    /// counts until the duel is started.
    void Setup();
    /// Lose with fewer points than the opponent, Win with more, Draw when equal.
    EMissionResult GetMissionResult() const;
    /// The soft currency a duel pays, by the player's last unlocked campaign mission; a loss or a draw pays the duel
    /// config's share of a win, rounded. Throws std::out_of_range for an economy variant that is not configured.
    std::shared_ptr<ServerData::IValueEntity> GetReward(bool isWinReward) const;

    /// The opponent as the duel's screens show it, drawn anew at every Setup.
    const std::string& OpponentAvatar() const { return _opponentAvatar; }
    const std::string& OpponentName() const { return _opponentName; }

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
    void OnShoot(const CShootSignal& signal);
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void LeaveToMainMenu();
    CGetOpponentResultResponse OnGetOpponentResult(const CGetOpponentResultRequest& request);
    void SendPoints(int points, bool isPlayerPoints);

    OrvaneEngine::IEventBus& _eventBus;
    IGameModeManager& _gameModeManager;
    CUser& _user;
    CHitBuilder& _hitBuilder;
    OrvaneEngine::IMapper& _mapper;
    Platform::CServiceRef<COpponentAvatarGenerator> _avatarGenerator;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<CGameModeFactory> _gameModeFactory;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _softCurrencyInflation;
    CPlayerDuelRecord _player;
    COpponentDuelRecord _opponent;
    std::string _opponentAvatar;
    std::string _opponentName;
    float _remainingTime = DuelSeconds;
    bool _isSetUp = false;
    bool _isActive = false;
};

} // namespace Morvik
