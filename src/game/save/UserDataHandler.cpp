/*
 * Moves the player's state between the live user model, the save's record and the server's
 * records. Initialize puts four request handlers on the event bus: two build a record from the
 * user, and two write incoming data into it. They all work on the user pointer that
 * SetupUserFromPreloadedData sets, so before that call, and again after the user's lifetime ends,
 * the reading handlers answer without data and the writing ones do nothing.
 */
#include "game/save/UserDataHandler.h"

#include "engine/events/EventBus.h"
#include "engine/mapper/Mapper.h"
#include "data/records/user/ServerUserDto.h"
#include "data/records/user/UserDto.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/User.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/save/SaveVersionHandler.h"
#include "game/save/SavedGameData.h"

namespace Morvik
{

void CUserDataHandler::Initialize()
{
    _eventBus.AddTaskHandler(this, &CUserDataHandler::GetSavedGameData);
    _eventBus.AddTaskHandler(this, &CUserDataHandler::SetServerData);
    _eventBus.AddTaskHandler(this, &CUserDataHandler::GetUserDto);
    _eventBus.AddTaskHandler(this, &CUserDataHandler::SetUserData);
}

void CUserDataHandler::SetServerData(const CSetServerDataRequest& request)
{
    if (!_user || !request.ServerData)
    {
        return;
    }
    SServerUserData data;
    if (const auto& auth = request.ServerData->Auth())
    {
        data.CommunicationToken = auth->CommunicationToken();
    }
    data.Identification = request.ServerData->Identification();
    data.Offers = request.ServerData->Offers();
    data.LiveEvents = request.ServerData->LiveEvents();
    data.ErrorMessage = request.ServerData->ErrorMessage();
    // An answer without the list leaves ModifiedPurchases untouched, while a list that is present
    // but empty is still passed on, as an empty one.
    if (const auto& purchases = request.ServerData->ModifiedPurchases())
    {
        std::vector<SPurchaseRecord> records;
        for (const auto& purchase : *purchases)
        {
            records.push_back(SPurchaseRecord::Of(purchase));
        }
        data.ModifiedPurchases = std::move(records);
    }
    _user->ServerSetup(data);
}

CGetUserDtoResponse CUserDataHandler::GetUserDto(const CGetUserDtoRequest&)
{
    if (!_user || !_user->ValidData())
    {
        return CGetUserDtoResponse(nullptr);
    }
    return CGetUserDtoResponse(std::make_shared<ServerData::CUserDto>(_mapper.Map<CUser, ServerData::CUserDto>(*_user)));
}

void CUserDataHandler::SetUserData(const CSetUserDataRequest& request)
{
    if (!_user || !request.UserData)
    {
        return;
    }
    // The converted record is a local, so the pointer given to Setup is valid only until this
    // method returns.
    const SUserData data = UserDataOf(*request.UserData);
    _user->Setup(&data);
}

void CUserDataHandler::SetupUserFromPreloadedData(CUser& user)
{
    _user = &user;
    // The link clears the pointer when this user's lifetime ends, which is what makes the null
    // checks in the handlers work after a restart.
    _userEnd = Platform::CLifetimeLink(user.Lifetime(), [this] { _user = nullptr; });
    // Moving the record out empties the member before Setup runs, so one preload serves one setup:
    // a second call without a new PreloadUserData passes null. The local keeps the record alive
    // until Setup has returned.
    const auto data = std::move(_userData);
    _userData = nullptr;
    user.Setup(data.get());
}

CGetSavedGameDataResponse CUserDataHandler::GetSavedGameData(const CGetSavedGameDataRequest&)
{
    if (!_user || !_user->ValidData())
    {
        return {};
    }
    auto data = std::make_shared<CSavedGameData>();
    data->SaveVersion = CSaveVersionHandler::SaveVersion;
    data->UserData = _mapper.Map<CUser, SUserData>(*_user);
    // The pictures are kept beside the user block, in their own part of the save, as their holder gives them.
    data->SpritesData = _savedSprites.GetSavedSprites();
    return CGetSavedGameDataResponse(std::move(data));
}

} // namespace Morvik
