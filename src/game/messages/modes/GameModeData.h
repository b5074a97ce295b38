#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "data/campaign/MissionId.h"
#include "data/weapons/EWeaponId.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CChapterConfig;
class CMissionConfig;
class CMissionVariantConfig;
class IBonusValue;
} // namespace ServerData

namespace Morvik
{

class CDuelMatch;
struct CMissionResourceConfig;
enum class EHeadshotManiaEventState : int;
enum class ESceneId : int;

/// The game's modes; None stands for the time before any mode has loaded.
enum class EGameMode : int
{
    None = 0,
    MainMenu = 1,
    GamePlay = 2,
};
ENUM_NAMES(EGameMode, None, MainMenu, GamePlay)

/// A game mode that the game loader can switch to: its id, the scenes it adds to its configured ones, and what it
/// does once its scenes are there.
class IGameModeData
{
public:
    virtual ~IGameModeData() = default;

    virtual EGameMode Id() const = 0;
    /// Loaded after the scenes of the mode's config, in this order.
    virtual std::vector<ESceneId> AdditionalScenes() const = 0;
    virtual Platform::CTask<> StartAsync(OrvaneEngine::IEventBus& eventBus, Platform::CCancellationToken token) = 0;
};

/// The placeholder that is current before the first mode has loaded (and after the save migration leaves a mode).
class CNullGameMode final : public IGameModeData
{
public:
    EGameMode Id() const override { return EGameMode::None; }
    std::vector<ESceneId> AdditionalScenes() const override { return {}; }
    Platform::CTask<> StartAsync(OrvaneEngine::IEventBus&, Platform::CCancellationToken) override { return Platform::CompletedTask(); }
};

/// The main menu.
class CMainMenuGameMode final : public IGameModeData
{
public:
    EGameMode Id() const override { return EGameMode::MainMenu; }
    std::vector<ESceneId> AdditionalScenes() const override { return {}; }
    Platform::CTask<> StartAsync(OrvaneEngine::IEventBus&, Platform::CCancellationToken) override { return Platform::CompletedTask(); }
};

/// The headshot event's state when a mission was built, and whether the game was online for it.
using SHeadshotManiaEventState = std::pair<EHeadshotManiaEventState, bool>;

/// Everything a mission needs to be loaded and played: its weapon, its script variant, its configs and its duel.
/// Balance-table rows are shared without being owned (the tables outlive every mode); a mission config built for a
/// launch by id is owned here.
class CGamePlayMode final : public IGameModeData, public std::enable_shared_from_this<CGamePlayMode>
{
public:
    struct SData
    {
        ServerData::EWeaponId WeaponId = ServerData::EWeaponId::None;
        int WeaponTier = 1;
        bool IsWeaponPreview = false;
        bool IsForceWeaponPreview = false;
        SHeadshotManiaEventState HeadshotManiaEventState{};
        std::vector<std::shared_ptr<ServerData::IBonusValue>> GameplayBonuses;
        const ServerData::CMissionVariantConfig* MissionVariantConfig = nullptr;
        std::shared_ptr<const ServerData::CMissionConfig> MissionConfig;
        const ServerData::CChapterConfig* ChapterConfig = nullptr;
        ServerData::CMissionId MissionId{ServerData::EMissionId{}, ServerData::EMissionVariant{}};
        std::shared_ptr<CDuelMatch> DuelMatch;
        const CMissionResourceConfig* ClientMissionConfig = nullptr;
        /// The new-game-plus cycle the mission was started in.
        int NewGamePlusCycle = 0;
    };

    explicit CGamePlayMode(SData data) : _data(std::move(data)) {}

    EGameMode Id() const override { return EGameMode::GamePlay; }
    /// The location scene, then the mission scene, of the client mission config.
    std::vector<ESceneId> AdditionalScenes() const override;
    /// Asks for the mission to be prepared and ends once it is.
    Platform::CTask<> StartAsync(OrvaneEngine::IEventBus& eventBus, Platform::CCancellationToken token) override;

    ServerData::EWeaponId WeaponId() const { return _data.WeaponId; }
    int WeaponTier() const { return _data.WeaponTier; }
    bool IsWeaponPreview() const { return _data.IsWeaponPreview; }
    bool IsForceWeaponPreview() const { return _data.IsForceWeaponPreview; }
    const SHeadshotManiaEventState& HeadshotManiaEventState() const { return _data.HeadshotManiaEventState; }
    const std::vector<std::shared_ptr<ServerData::IBonusValue>>& GameplayBonuses() const { return _data.GameplayBonuses; }
    const ServerData::CMissionVariantConfig& MissionVariantConfig() const { return *_data.MissionVariantConfig; }
    const ServerData::CMissionConfig& MissionConfig() const { return *_data.MissionConfig; }
    /// The config as the mode holds it, for a request that must keep it alive past this mode (a replay).
    const std::shared_ptr<const ServerData::CMissionConfig>& SharedMissionConfig() const { return _data.MissionConfig; }
    /// Null for a mode made without a campaign mission's config.
    const ServerData::CMissionConfig* FindMissionConfig() const { return _data.MissionConfig.get(); }
    const ServerData::CChapterConfig& ChapterConfig() const { return *_data.ChapterConfig; }
    const ServerData::CMissionId& MissionId() const { return _data.MissionId; }
    /// Null outside a duel.
    const std::shared_ptr<CDuelMatch>& DuelMatch() const { return _data.DuelMatch; }
    const CMissionResourceConfig& ClientMissionConfig() const { return *_data.ClientMissionConfig; }
    /// The cycle the mission was started in: the campaign's last mission moves the campaign on to the next cycle as its
    /// win is booked, and its result still pays as the chapter the player beat.
    int NewGamePlusCycle() const { return _data.NewGamePlusCycle; }

private:
    SData _data;
};

} // namespace Morvik
