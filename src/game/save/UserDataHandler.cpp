#include "game/save/UserDataHandler.h"

#include "game/player/User.h"

namespace Morvik
{

void CUserDataHandler::SetupUserFromPreloadedData(CUser& user)
{
    const auto data = std::move(_preloaded);
    _preloaded = nullptr;
    user.Setup(data.get());
}

} // namespace Morvik
