#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace ServerData
{
enum class EContractType : int;
}

namespace Morvik
{

/// The daily, weekly and live-event contracts and their rewards.
// PENDING: the contract lists, claims and the weapon reward's pulse come with the contracts menu; until then it keeps
// the tab it opens on and whether to pulse.
class CContractsMenu final : public CMorvikMenu<CContractsMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::ContractsMenu; }
    void SetContractType(ServerData::EContractType contractType) { _contractType = contractType; }
    void PulseLiveEventWeaponReward() { _pulseLiveEventWeaponReward = true; }
    ServerData::EContractType ContractType() const { return _contractType; }
    bool PulsesLiveEventWeaponReward() const { return _pulseLiveEventWeaponReward; }

private:
    ServerData::EContractType _contractType{};
    bool _pulseLiveEventWeaponReward = false;
};

} // namespace Morvik
