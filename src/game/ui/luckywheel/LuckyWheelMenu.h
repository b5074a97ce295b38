#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"

namespace ServerData
{
enum class EWeaponId : int;
}

namespace Morvik
{

/// The wheel spun for a bonus before a mission.
// PENDING: the wheel, its spin and its rewards come with the lucky wheel; until then it keeps what it was opened with.
class CLuckyWheelMenu final : public CMorvikMenu<CLuckyWheelMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::LuckyWheelMenu; }
    void SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig, const ServerData::CMissionConfig* missionConfig)
    {
        _missionData = {chapterConfig, missionConfig};
        _hasWeaponOverride = false;
    }
    /// With a rifle other than the player's own for the mission.
    void SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig, const ServerData::CMissionConfig* missionConfig,
                        ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview)
    {
        _missionData = {chapterConfig, missionConfig};
        _hasWeaponOverride = true;
        _weaponId = weaponId;
        _weaponTier = weaponTier;
        _isWeaponPreview = isWeaponPreview;
    }
    bool HasWeaponOverride() const { return _hasWeaponOverride; }

private:
    SMissionPlayData _missionData{};
    bool _hasWeaponOverride = false;
    ServerData::EWeaponId _weaponId{};
    int _weaponTier = 0;
    bool _isWeaponPreview = false;
};

} // namespace Morvik
