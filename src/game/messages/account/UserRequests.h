#pragma once

#include "engine/infoviews/FpsCounter.h"
#include "game/messages/account/Time.h"

#include <memory>
#include <string>

namespace ServerData
{
enum class ETutorialType : int;
class CServerUserDto;
class CUserDto;
class IUserData;
} // namespace ServerData

namespace Morvik
{

struct CSavedGameData;
enum class EGraphicsQuality : int;

// UI, account and settings

/// Show or hide the processing screen.
struct CSetProcessingVisibleTask
{
    explicit CSetProcessingVisibleTask(bool visible) : Visible(visible) {}

    bool Visible;
};

/// Delete the player's account.
struct CDeleteAccountTask
{
};

/// Detect the graphics quality the device should start with.
struct CDetermineQualityRequest
{
};

struct CDetermineQualityResponse
{
    explicit CDetermineQualityResponse(EGraphicsQuality quality) : Quality(quality) {}

    EGraphicsQuality Quality;
};

/// Apply the current graphics settings.
struct CSetGraphicsCapabilitiesTask
{
};

/// Show or hide the engine's frame counter.
using CSetActiveFpsCounterTask = OrvaneEngine::CSetActiveFpsCounterTask;

/// Switch local notifications on or off.
struct CSetNotificationsActiveTask
{
    explicit CSetNotificationsActiveTask(bool setActive) : SetActive(setActive) {}

    bool SetActive;
};

// Time

/// The next local midnight.
struct CGetLocalMidnightRequest
{
};

struct CGetLocalMidnightResponse
{
    explicit CGetLocalMidnightResponse(STime midnightLocalTime) : MidnightLocalTime(midnightLocalTime) {}

    STime MidnightLocalTime;
};

/// The next midnight of server time.
struct CGetServerMidnightRequest
{
};

struct CGetServerMidnightResponse
{
    explicit CGetServerMidnightResponse(STime midnightServerTime) : MidnightServerTime(midnightServerTime) {}

    STime MidnightServerTime;
};

// Player model and data

/// How many normal missions the player completed, boss missions optionally included.
struct CGetCompletedNormalMissionsRequest
{
    CGetCompletedNormalMissionsRequest() = default;
    explicit CGetCompletedNormalMissionsRequest(bool includeBossMissions) : IncludeBossMissions(includeBossMissions) {}

    bool IncludeBossMissions = false;
};

struct CGetCompletedNormalMissionsResponse
{
    explicit CGetCompletedNormalMissionsResponse(int completedNormalMissions) : CompletedNormalMissions(completedNormalMissions) {}

    int CompletedNormalMissions;
};

/// Whether that tutorial is completed.
struct CGetTutorialCompletedRequest
{
    explicit CGetTutorialCompletedRequest(ServerData::ETutorialType tutorialType) : TutorialType(tutorialType) {}

    ServerData::ETutorialType TutorialType;
};

struct CGetTutorialCompletedResponse
{
    explicit CGetTutorialCompletedResponse(bool isCompleted) : IsCompleted(isCompleted) {}

    bool IsCompleted;
};

/// The player model keeps the new server communication token.
struct CRefreshCommunicationTokenRequest
{
    explicit CRefreshCommunicationTokenRequest(std::string communicationToken) : CommunicationToken(std::move(communicationToken)) {}

    std::string CommunicationToken;
};

/// The data-sync controller sends a user update.
struct CRequestUserUpdateTask
{
};

/// The data-sync controller sends the whole user again; awaited.
struct CResyncUserTask
{
};

/// Resolve a conflict between the local player and the remote one the server holds; processed asynchronously.
struct CUserMigrationTask
{
    explicit CUserMigrationTask(std::shared_ptr<const ::ServerData::CUserDto> remoteUser) : RemoteUser(std::move(remoteUser)) {}

    /// The conflicting remote player; null when there is no conflict.
    std::shared_ptr<const ::ServerData::CUserDto> RemoteUser;
};

/// Replace the local player with a remote one, without asking; processed asynchronously.
struct CLoadRemoteUserTask
{
    explicit CLoadRemoteUserTask(std::shared_ptr<const ::ServerData::CUserDto> remoteUser) : RemoteUser(std::move(remoteUser)) {}

    std::shared_ptr<const ::ServerData::CUserDto> RemoteUser;
};

/// Check the internet again now; served one-way by the server client's connection status.
struct CCheckConnectionRequest
{
};

/// The data to write to the save file.
struct CGetSavedGameDataRequest
{
};

struct CGetSavedGameDataResponse
{
    CGetSavedGameDataResponse() = default;
    explicit CGetSavedGameDataResponse(std::shared_ptr<CSavedGameData> data) : Data(std::move(data)) {}

    /// Null when there is nothing to save.
    std::shared_ptr<CSavedGameData> Data;
};

/// The player's data object for the server.
struct CGetUserDtoRequest
{
};

struct CGetUserDtoResponse
{
    explicit CGetUserDtoResponse(std::shared_ptr<::ServerData::CUserDto> data) : Data(std::move(data)) {}

    std::shared_ptr<::ServerData::CUserDto> Data;
};

/// Apply the server's user data.
struct CSetServerDataRequest
{
    explicit CSetServerDataRequest(std::shared_ptr<::ServerData::CServerUserDto> serverData) : ServerData(std::move(serverData)) {}

    std::shared_ptr<::ServerData::CServerUserDto> ServerData;
};

/// Set the player from that data (a remote save).
struct CSetUserDataRequest
{
    explicit CSetUserDataRequest(std::shared_ptr<::ServerData::IUserData> userData) : UserData(std::move(userData)) {}

    std::shared_ptr<::ServerData::IUserData> UserData;
};

} // namespace Morvik
