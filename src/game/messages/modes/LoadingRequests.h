#pragma once

#include "data/campaign/MissionId.h"
#include "data/weapons/EWeaponId.h"

#include <memory>

namespace ServerData
{
class CChapterConfig;
class CMissionConfig;
class CWeaponConfig;
} // namespace ServerData

namespace Morvik
{

class CDuelMatch;
class CGamePlayMode;
class IGameModeData;

// Requests of the game loader. Balance-table rows are held by pointer: the tables outlive every request.

/// Load that mission with that weapon, as a preview or for a duel. A balance-table row is shared without being
/// owned; a replay passes on its mode's config, which may be one built for a launch by id and owned by that mode
/// alone, so the request keeps it alive past the mode it replaces.
struct CLoadMissionTask
{
    CLoadMissionTask(const ServerData::CChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig,
                     ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview)
        : CLoadMissionTask(chapterConfig, TableRow(missionConfig), weaponId, weaponTier, isWeaponPreview)
    {
    }
    CLoadMissionTask(const ServerData::CChapterConfig& chapterConfig, std::shared_ptr<const ServerData::CMissionConfig> missionConfig,
                     ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview)
        : MissionConfig(std::move(missionConfig)),
          ChapterConfig(&chapterConfig),
          WeaponId(weaponId),
          WeaponTier(weaponTier),
          IsWeaponPreview(isWeaponPreview)
    {
    }
    CLoadMissionTask(const ServerData::CChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig,
                     ServerData::EWeaponId weaponId, int weaponTier, std::shared_ptr<CDuelMatch> duelMatch)
        : MissionConfig(TableRow(missionConfig)),
          ChapterConfig(&chapterConfig),
          WeaponId(weaponId),
          WeaponTier(weaponTier),
          DuelMatch(std::move(duelMatch))
    {
    }

    /// A balance-table row outlives every request and mode: shared without being owned.
    static std::shared_ptr<const ServerData::CMissionConfig> TableRow(const ServerData::CMissionConfig& config)
    {
        return std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), &config);
    }

    std::shared_ptr<const ServerData::CMissionConfig> MissionConfig;
    const ServerData::CChapterConfig* ChapterConfig;
    ServerData::EWeaponId WeaponId;
    int WeaponTier;
    bool IsWeaponPreview = false;
    /// Null outside a duel.
    std::shared_ptr<CDuelMatch> DuelMatch;
};

/// Load the mission with that weapon config.
struct CForceLoadMissionTask
{
    CForceLoadMissionTask(const ServerData::CMissionConfig& missionConfig, const ServerData::CChapterConfig& chapterConfig,
                          const ServerData::CWeaponConfig& weaponConfig)
        : ChapterConfig(&chapterConfig), MissionConfig(&missionConfig), WeaponConfig(&weaponConfig)
    {
    }

    const ServerData::CChapterConfig* ChapterConfig;
    const ServerData::CMissionConfig* MissionConfig;
    const ServerData::CWeaponConfig* WeaponConfig;
};

/// Load the mission with that id.
struct CLoadMissionByIdTask
{
    explicit CLoadMissionByIdTask(ServerData::CMissionId missionId) : MissionId(missionId) {}

    ServerData::CMissionId MissionId;
};

/// Load that game mode.
struct CLoadGameModeTask
{
    CLoadGameModeTask(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen)
        : GameModeData(std::move(gameModeData)), ShowLoadingScreen(showLoadingScreen)
    {
    }

    std::shared_ptr<IGameModeData> GameModeData;
    bool ShowLoadingScreen;
};

/// Prepare the mission of a gameplay mode before it starts; awaited.
struct CPreparePlayModeRequest
{
    explicit CPreparePlayModeRequest(std::shared_ptr<CGamePlayMode> gamePlayMode) : GamePlayMode(std::move(gamePlayMode)) {}

    std::shared_ptr<CGamePlayMode> GamePlayMode;
};

/// Let an interstitial ad play when one is due; awaited.
struct CPlayInterstitialRequest
{
};

} // namespace Morvik
