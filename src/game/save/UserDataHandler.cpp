#include "game/save/UserDataHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/UserRequests.h"
#include "game/player/User.h"
#include "game/save/SaveVersionHandler.h"
#include "game/save/UserSnapshot.h"

namespace Morvik
{

void CUserDataHandler::Initialize()
{
    _eventBus.AddTaskHandler(this, &CUserDataHandler::GetSavedGameData);
}

void CUserDataHandler::SetupUserFromPreloadedData(CUser& user)
{
    _user = &user;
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
    data->UserData = TakeUserSnapshot(*_user);
    data->SpritesData = _persistentSprites;
    return CGetSavedGameDataResponse(std::move(data));
}

} // namespace Morvik
