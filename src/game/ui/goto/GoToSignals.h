#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "game/ui/goto/GotoSignal.h"

#include <utility>
#include <vector>

namespace ServerData
{
class CWeaponConfig;
enum class EContractType : int;
} // namespace ServerData

namespace Morvik
{

/// A part card of the armory's parts panel to point at.
class CGoToRecommendedWeaponPartData final : public CGoToData
{
public:
    CGoToRecommendedWeaponPartData(EGotoDataSource source, ServerData::EWeaponPartType partType) : CGoToData(source), PartType(partType) {}
    std::string GetName() const override { return "CGoToRecommendedWeaponPartData"; }
    std::string GetInfo() const override { return "Source, PartType"; }

    ServerData::EWeaponPartType PartType;
};

/// The parts of the equipped rifle that a mission needs higher, with the levels it needs, and the mission.
class CGoToWeaponUpgradeNeededData final : public CGoToData
{
public:
    using CRequirements = std::vector<std::pair<ServerData::EWeaponPartType, int>>;

    CGoToWeaponUpgradeNeededData(CRequirements requirements, SMissionPlayData playData)
        : CGoToData(EGotoDataSource::UpgradeNeededDialog), Requirements(std::move(requirements)), PlayData(playData)
    {
    }
    std::string GetName() const override { return "CGoToWeaponUpgradeNeededData"; }
    std::string GetInfo() const override { return "Source"; }

    CRequirements Requirements;
    SMissionPlayData PlayData;
};

/// The contracts menu at one kind of contract.
class CGotoContractsMenuData final : public CGoToData
{
public:
    CGotoContractsMenuData(ServerData::EContractType contractType, EGotoDataSource source) : CGoToData(source), ContractType(contractType)
    {
    }
    std::string GetName() const override { return "CGotoContractsMenuData"; }
    std::string GetInfo() const override;

    ServerData::EContractType ContractType;
};

/// A rifle tier that a mission needs, and the mission.
class CGoToWeaponTierNeededData final : public CGoToData
{
public:
    CGoToWeaponTierNeededData(int weaponTier, SMissionPlayData playData)
        : CGoToData(EGotoDataSource::UpgradeNeededDialog), WeaponTier(weaponTier), PlayData(playData)
    {
    }
    std::string GetName() const override { return "CGoToWeaponTierNeededData"; }
    std::string GetInfo() const override { return "Source"; }

    int WeaponTier;
    SMissionPlayData PlayData;
};

/// The map with a kind of mission chosen and its play button pulsing.
class CGotoMapCampaignData final : public CGoToData
{
public:
    CGotoMapCampaignData(EGotoDataSource source, ServerData::EMissionType missionType) : CGoToData(source), MissionType(missionType) {}
    std::string GetName() const override { return "CGotoMapCampaignData"; }

    ServerData::EMissionType MissionType;
};

/// One rifle's card in the armory.
class CGoToArmoryToShowWeapon final : public CGoToData
{
public:
    explicit CGoToArmoryToShowWeapon(const ServerData::CWeaponConfig& weaponCfg)
        : CGoToData(EGotoDataSource::WeaponForHcTrayIcon), WeaponCfg(&weaponCfg)
    {
    }
    std::string GetName() const override { return "CGoToArmoryToShowWeapon"; }

    const ServerData::CWeaponConfig* WeaponCfg;
};

/// The armory with its upgrade button pulsing.
class CGoToArmouryData final : public CGoToData
{
public:
    explicit CGoToArmouryData(EGotoDataSource source) : CGoToData(source) {}
    std::string GetName() const override { return "CGoToArmouryData"; }
};

/// The map with a kind of mission chosen.
class CGoToMapData final : public CGoToData
{
public:
    CGoToMapData(EGotoDataSource source, ServerData::EMissionType missionTypeToSelect)
        : CGoToData(source), MissionTypeToSelect(missionTypeToSelect)
    {
    }
    std::string GetName() const override { return "CGoToMapData"; }

    ServerData::EMissionType MissionTypeToSelect;
};

// The go-to signals, one class per destination; senders only send them.
struct CGotoRecommendedWeaponPartSignal final : CGotoDataSignal<CGoToRecommendedWeaponPartData>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGoToWeaponUpgradeNeededSignal final : CGotoDataSignal<CGoToWeaponUpgradeNeededData>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGotoOpenContractsMenuSignal final : CGotoDataSignal<CGotoContractsMenuData>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGotoWeaponTierNeededSignal final : CGotoDataSignal<CGoToWeaponTierNeededData>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGotoMapCampaignSignal final : CGotoDataSignal<CGotoMapCampaignData>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGoToArmoryToShowWeaponSignal final : CGotoDataSignal<CGoToArmoryToShowWeapon>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGotoArmourySignal final : CGotoDataSignal<CGoToArmouryData>
{
    using CGotoDataSignal::CGotoDataSignal;
};
struct CGoToMapSignal final : CGotoDataSignal<CGoToMapData>
{
    using CGotoDataSignal::CGotoDataSignal;
};

} // namespace Morvik
