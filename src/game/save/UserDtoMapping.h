#pragma once

#include "game/player/UserData.h"

#include <memory>

namespace ServerData
{
class CCampaignChapterDto;
class CCompletedTutorialDto;
class CUserDto;
class CWeaponDto;
class CWeaponsDto;
class IOwnedValueEntityDto;
class IUserData;
} // namespace ServerData

namespace Morvik
{

/// The player's stored data as the server keeps it, and back: the whole-user record of the connect request, the
/// user update and the use-local choice, and the server's player that a restore or a migration brings.
// PENDING: the profile, holdings, weapons, tutorials and the campaign travel; the parts whose sub-models or records
// are still to come (offers, contracts, live events, leagues, chest room, side job, diorama, daily rewards,
// purchases, perks, play styles) travel as absent, and a restore keeps the device's own.
ServerData::CUserDto UserDtoOf(const SUserData& data);
/// A record of the server's: Source is Server, and a part the record lacks stays absent.
SUserData UserDataOf(const ServerData::IUserData& dto);

std::shared_ptr<ServerData::IOwnedValueEntityDto> OwnedEntityDtoOf(const SOwnedEntityRecord& record);
ServerData::CWeaponDto WeaponDtoOf(const SWeaponRecord& record);
ServerData::CWeaponsDto WeaponsDtoOf(const SWeaponsRecord& record, const std::vector<SWeaponRecord>& weapons);
ServerData::CCompletedTutorialDto CompletedTutorialDtoOf(const CCompletedTutorial& tutorial);
ServerData::CCampaignChapterDto CampaignChapterDtoOf(const SCampaignChapterRecord& chapter);

} // namespace Morvik
