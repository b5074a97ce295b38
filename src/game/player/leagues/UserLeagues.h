#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/leagues/LeagueFactory.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class ILeagueUser;
class ILeaguesData;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CSoftCurrencyInflationHandler;
class CUserGlobalVariables;
class CUserInfo;
class CUserOwnedValueEntities;
class CUserPlayModes;
class CUserWeapons;
class IRemoteConfig;
class IUnlockConditionManager;
struct CEntitiesGainedSignal;
struct CGameModeLoadedSignal;
struct CLocalTimeMidnightSignal;
struct CPlaymodeChapterMissionChangeSignal;
struct CUserAvatarChangedSignal;
struct CUserNickNameChangedSignal;
struct CWeaponEquippedSignal;

/// The player's league: the player's own entry among generated opponents, ranked by stars, rebuilt each local day,
/// at each new chapter and on each rank-up, with a displayed population per league for the player's top percent.
class CUserLeagues final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, ServerData::CLeaguesConfigBase& leaguesConfig, ILeagueFactory& factory,
                CUserOwnedValueEntities& ownedValueEntities, CUserWeapons& weapons, CUserInfo& info, CUserPlayModes& playModes,
                CNewGamePlusProvider& newGamePlus, IUnlockConditionManager& unlockConditions, CUserGlobalVariables& globalVariables,
                IRemoteConfig& remoteConfig, CSoftCurrencyInflationHandler& inflation);

    void Initialize() override;

    /// Restores the tables from the save; without saved tables starts afresh from the server's rank (or Bronze).
    void Setup(const ServerData::ILeaguesData* data, const ServerData::ILeagueUser* leagueUser);
    /// A fresh league state: the player alone in the given league (None is Bronze).
    void FirstSetup(ServerData::ELeagueRankId rankId, int kills, int headshots);

    const std::shared_ptr<CLeaguePlayer>& OwnPlayer() const { return _ownPlayer; }
    /// The local midnight up to which the table was built, in Unix seconds; 0 asks for a rebuild.
    std::int64_t LeagueGenerationTime() const { return _leagueGenerationTime; }
    /// Every entry of every league's table, in the order of the leagues.
    CLeaguePlayers LeaguePlayersCollection() const;
    const Platform::COrderedMap<ServerData::ELeagueRankId, int>& LeagueFakeCountPlayersMap() const { return _fakeCountPlayers; }
    bool IsInitialized() const { return !_players.Empty(); }
    const CLeaguePlayers* TryGetLeaguePlayers(ServerData::ELeagueRankId rankId) const { return _players.Find(rankId); }

    /// The player's 1-based place in the own league by stars (equal counts rank above the player); 0 without a table.
    int GetCurrentPlayerPosition() const;
    /// What promotion out of the player's league pays, with soft currency scaled to the campaign; nothing for a
    /// league the table lacks. The league tab and the league pop-up show it.
    std::vector<std::shared_ptr<ServerData::IValueEntity>> GetPlayerRewards() const;
    /// Negative in the last league once its threshold is passed.
    int GetRemainingStarsForNextRank() const;
    int GetFakeCountPlayersForRank(ServerData::ELeagueRankId rankId) const;
    int GetRealCountPlayersForRank(ServerData::ELeagueRankId rankId) const;
    /// The share of the displayed population at or above the player, never below 0.001.
    float GetPercentInGlobalPosition() const;

private:
    void GenerateLeaguePlayers(ServerData::ELeagueRankId targetRankId);
    void GenerateFakeCountPlayer();
    void RankUpLeague();
    void TryGenerateLeague();

    void OnEntitiesGained(const CEntitiesGainedSignal& signal);
    void OnWeaponEquipped(const CWeaponEquippedSignal& signal);
    void OnAvatarChanged(const CUserAvatarChangedSignal& signal);
    void OnNickNameChanged(const CUserNickNameChangedSignal& signal);
    void OnChapterMissionChanged(const CPlaymodeChapterMissionChangeSignal& signal);
    void OnMidnight(const CLocalTimeMidnightSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<ServerData::CLeaguesConfigBase> _leaguesConfig;
    Platform::CServiceRef<ILeagueFactory> _factory;
    Platform::CServiceRef<CUserOwnedValueEntities> _ownedValueEntities;
    Platform::CServiceRef<CUserWeapons> _weapons;
    Platform::CServiceRef<CUserInfo> _info;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditions;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;

    std::shared_ptr<CLeaguePlayer> _ownPlayer;
    Platform::COrderedMap<ServerData::ELeagueRankId, CLeaguePlayers> _players;
    Platform::COrderedMap<ServerData::ELeagueRankId, int> _fakeCountPlayers;
    std::int64_t _leagueGenerationTime = 0;
};

} // namespace Morvik
