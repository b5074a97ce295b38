/*
 * Answers questions about the current game mode without requiring that one exists. The mission
 * queries all go through one checked downcast, so a missing manager or a menu mode yields null or
 * false.
 */
#include "game/messages/modes/GameModeQueries.h"

#include "data/campaign/MissionConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameModeManager.h"

namespace Morvik::GameModeQueries
{

bool IsGamePlay(const IGameModeData* gameMode)
{
    return gameMode && gameMode->Id() == EGameMode::GamePlay;
}

bool IsGamePlay(EGameMode gameMode)
{
    return gameMode == EGameMode::GamePlay;
}

bool IsMainMenu(const IGameModeData* gameMode)
{
    return gameMode && gameMode->Id() == EGameMode::MainMenu;
}

const CGamePlayMode* CurrentGamePlayMode(const IGameModeManager* gameModeManager)
{
    if (!gameModeManager)
    {
        return nullptr;
    }
    // Casting a null pointer gives null, so having no current mode needs no check. The result is
    // borrowed and does not keep the mode alive.
    return dynamic_cast<const CGamePlayMode*>(gameModeManager->CurrentGameModeData().get());
}

const ServerData::CMissionConfig* CurrentMissionConfig(const IGameModeManager* gameModeManager)
{
    const CGamePlayMode* mode = CurrentGamePlayMode(gameModeManager);
    // MissionConfig() would dereference a null pointer for a mode made without a mission config.
    return mode ? mode->FindMissionConfig() : nullptr;
}

const ServerData::CChapterConfig* CurrentChapterConfig(const IGameModeManager* gameModeManager)
{
    const CGamePlayMode* mode = CurrentGamePlayMode(gameModeManager);
    // Relies on every gameplay mode having its chapter config set.
    return mode ? &mode->ChapterConfig() : nullptr;
}

bool IsCurrentMissionType(const IGameModeManager* gameModeManager, ServerData::EMissionType type)
{
    const ServerData::CMissionConfig* missionConfig = CurrentMissionConfig(gameModeManager);
    return missionConfig && missionConfig->Type() == type;
}

} // namespace Morvik::GameModeQueries
