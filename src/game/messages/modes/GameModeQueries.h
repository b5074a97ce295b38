#pragma once

#include <memory>

namespace ServerData
{
class CChapterConfig;
class CMissionConfig;
enum class EMissionType : int;
} // namespace ServerData

namespace Morvik
{

class CGamePlayMode;
class IGameModeData;
class IGameModeManager;
enum class EGameMode : int;

/// What the mission spine asks of the game modes: which mode a signal names, and the mission being played.
namespace GameModeQueries
{

bool IsGamePlay(const IGameModeData* gameMode);
bool IsGamePlay(EGameMode gameMode);
bool IsMainMenu(const IGameModeData* gameMode);
/// The current mode's data when it is a gameplay mode; null otherwise or without a manager.
const CGamePlayMode* CurrentGamePlayMode(const IGameModeManager* gameModeManager);
/// The server mission config of the mission being played, or null.
const ServerData::CMissionConfig* CurrentMissionConfig(const IGameModeManager* gameModeManager);
const ServerData::CChapterConfig* CurrentChapterConfig(const IGameModeManager* gameModeManager);
/// Whether the mission being played is of that type; false outside gameplay.
bool IsCurrentMissionType(const IGameModeManager* gameModeManager, ServerData::EMissionType type);

} // namespace GameModeQueries

} // namespace Morvik
