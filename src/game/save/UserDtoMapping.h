#pragma once

#include "game/player/UserData.h"

#include <memory>

namespace ServerData
{
class CUserDto;
class IOwnedValueEntityDto;
class IUserData;
} // namespace ServerData

namespace Morvik
{

/// The player's stored data as the server keeps it, and back: the whole-user record of the connect request, the
/// user update and the use-local choice, and the server's player that a restore or a migration brings.
// PENDING: the parts whose sub-models are still to come (offers, contracts, live events, leagues, chest room, side
// job, diorama, daily rewards) travel as absent.
ServerData::CUserDto UserDtoOf(const SUserData& data);
/// A record of the server's: Source is Server, and a part the record lacks stays absent.
SUserData UserDataOf(const ServerData::IUserData& dto);

std::shared_ptr<ServerData::IOwnedValueEntityDto> OwnedEntityDtoOf(const SOwnedEntityRecord& record);

} // namespace Morvik
