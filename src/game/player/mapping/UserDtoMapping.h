#pragma once

#include "game/player/UserData.h"

#include <memory>

namespace ServerData
{
class CCampaignChapterDto;
class CChestRoomDto;
class CDailyRewardsDto;
class CContractsDto;
class CDioramaDto;
class CGlobalVariableDto;
class CGlobalVariablesDto;
class IGlobalVariableData;
class IGlobalVariablesData;
class CSideJobDto;
class IContractsData;
class IDioramaData;
class ISideJobData;
class IChestRoomData;
class IDailyRewardsData;
class CCompletedTutorialDto;
class CPerksDto;
class CPlayStylesDto;
class IPlayStylesData;
class CPurchaseDto;
class CPurchasesDto;
class CUserDto;
class CWeaponDto;
class CWeaponsDto;
class IOwnedValueEntityDto;
class IUserData;
class IUserInfoData;
class IUserProgressData;
class IOwnedValueEntitiesData;
class ICampaignPlayModeData;
class IWeaponsData;
class IUserPurchasesData;
} // namespace ServerData

namespace Morvik
{

/// The player's stored data as the server keeps it, and back: the whole-user record of the connect request, the
/// user update and the use-local choice, and the server's player that a restore or a migration brings.
ServerData::CUserDto UserDtoOf(const SUserData& data);
/// A record of the server's: Source is Server, and a part the record lacks stays absent.
SUserData UserDataOf(const ServerData::IUserData& dto);

std::shared_ptr<ServerData::IOwnedValueEntityDto> OwnedEntityDtoOf(const SOwnedEntityRecord& record);
ServerData::CWeaponDto WeaponDtoOf(const SWeaponRecord& record);
ServerData::CWeaponsDto WeaponsDtoOf(const SWeaponsRecord& record, const std::vector<SWeaponRecord>& weapons);
ServerData::CCompletedTutorialDto CompletedTutorialDtoOf(const CCompletedTutorial& tutorial);
ServerData::CCampaignChapterDto CampaignChapterDtoOf(const SCampaignChapterRecord& chapter);
ServerData::CPurchaseDto PurchaseDtoOf(const SPurchaseRecord& record);
ServerData::CPurchasesDto PurchasesDtoOf(const SPurchasesRecord& record);
/// Every perk of the set, or only those of the ids given, in the set's order.
ServerData::CPerksDto PerksDtoOf(const CSavedPerksData& perks, const std::vector<ServerData::EPerkId>* only = nullptr);
ServerData::CPlayStylesDto PlayStylesDtoOf(const std::vector<SPlayStyleCounterRecord>& counters);
std::vector<SPlayStyleCounterRecord> PlayStyleRecordsOf(const ServerData::IPlayStylesData& data);
ServerData::CChestRoomDto ChestRoomDtoOf(const ServerData::IChestRoomData& data);
ServerData::CDailyRewardsDto DailyRewardsDtoOf(const ServerData::IDailyRewardsData& data);
ServerData::CContractsDto ContractsDtoOf(const ServerData::IContractsData& data);
ServerData::CDioramaDto DioramaDtoOf(const ServerData::IDioramaData& data);
ServerData::CGlobalVariableDto GlobalVariableDtoOf(const ServerData::IGlobalVariableData& data);
ServerData::CGlobalVariablesDto GlobalVariablesDtoOf(const ServerData::IGlobalVariablesData& data);
// The player's stored parts read through their views, from the server's record or from the save alike.
std::vector<CCompletedTutorial> CompletedTutorialsOf(const ServerData::IUserProgressData& data);
/// Holdings of no known kind are left out.
std::vector<SOwnedEntityRecord> OwnedEntityRecordsOf(const ServerData::IOwnedValueEntitiesData& data);
/// A null mission list stays absent, so it changes nothing.
SCampaignRecord CampaignRecordOf(const ServerData::ICampaignPlayModeData& campaign);
SWeaponsRecord WeaponsRecordOf(const ServerData::IWeaponsData& data);
SPurchasesRecord PurchasesRecordOf(const ServerData::IUserPurchasesData& data);

/// The wire keeps the clients, boosts and mission indices; the used indices, backgrounds and seen flag stay here.
ServerData::CSideJobDto SideJobDtoOf(const SSideJobRecord& record);
SSideJobRecord SideJobRecordOf(const ServerData::ISideJobData& data);

} // namespace Morvik
