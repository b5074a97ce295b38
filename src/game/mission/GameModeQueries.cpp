#include "game/mission/GameModeQueries.h"

#include "data/campaign/MissionConfig.h"

namespace Morvik::GameModeQueries
{

// SEAM: the game-mode framework's data and manager. Until they land, no mode counts as gameplay or main menu
// and no mission is current.

bool IsGamePlay(const IGameModeData*)
{
    return false;
}

bool IsGamePlay(EGameMode gameMode)
{
    return static_cast<int>(gameMode) == 2;
}

bool IsMainMenu(const IGameModeData*)
{
    return false;
}

const CGamePlayMode* CurrentGamePlayMode(const IGameModeManager*)
{
    return nullptr;
}

const ServerData::CMissionConfig* CurrentMissionConfig(const IGameModeManager*)
{
    return nullptr;
}

const ServerData::CChapterConfig* CurrentChapterConfig(const IGameModeManager*)
{
    return nullptr;
}

bool IsCurrentMissionType(const IGameModeManager* gameModeManager, ServerData::EMissionType type)
{
    const ServerData::CMissionConfig* missionConfig = CurrentMissionConfig(gameModeManager);
    return missionConfig && missionConfig->Type() == type;
}

} // namespace Morvik::GameModeQueries
