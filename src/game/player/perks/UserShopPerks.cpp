/*
 * Supplies the store perks with their configured durations and turns the ones running at the press
 * of the play button into mission bonuses. The configuration's perk map feeds the list that the
 * base class builds, as well as the bonus and extension values. Mission bonuses need the feature
 * to be unlocked and are tested against the press time, while the store marker looks at the perks
 * running now. The Send methods at the end translate the base class's reports into shop perk
 * signals.
 */
#include "game/player/perks/UserShopPerks.h"

#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/features/perks/ShopPerksBaseConfig.h"
#include "data/values/BonusValue.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/unlocks/UnlockConditionManager.h"

namespace Morvik
{

using ServerData::CBonusValue;
using ServerData::EBonusValueId;
using ServerData::EPerkId;

CUserShopPerks::CUserShopPerks(IUnlockConditionManager& unlockConditionManager, const ServerData::CShopPerksBaseConfig& shopPerksConfig,
                               OrvaneEngine::IEventBus& eventBus)
    : CUserPerksBase(eventBus), _unlockConditionManager(unlockConditionManager), _shopPerksConfig(shopPerksConfig)
{
}

void CUserShopPerks::Initialize()
{
    CUserPerksBase::Initialize();
    _eventBus.Subscribe(this, &CUserShopPerks::OnMissionStart);
}

bool CUserShopPerks::IsUnlocked() const
{
    return _unlockConditionManager.IsUnlocked(EUnlockConditionId::ShopPerkUnlock);
}

std::vector<EPerkId> CUserShopPerks::GetConfiguredPerkIds() const
{
    std::vector<EPerkId> ids;
    for (const auto& [perkId, definition] : _shopPerksConfig.GetConfig().ShopPerkMap())
    {
        ids.push_back(perkId);
    }
    return ids;
}

float CUserShopPerks::GetPerkDurationInMinutes(EPerkId perkId) const
{
    const auto* definition = _shopPerksConfig.GetConfig().ShopPerkMap().Find(perkId);
    // InitializePerks asks for this while building the list; an unconfigured perk has no duration.
    return definition ? definition->DurationInMinutes : 0.0f;
}

void CUserShopPerks::LuckyWheelExtendPerkDuration(EPerkId perkId)
{
    const auto* definition = _shopPerksConfig.GetConfig().ShopPerkMap().Find(perkId);
    // This goes through the base extension and not through activation, so an extended signal is
    // sent but no status change.
    ExtendPerkInMinutes(perkId, definition ? definition->LuckyWheelExtendDurationInMinutes : 0.0f);
}

CUserShopPerks::CBonusValues CUserShopPerks::GetGameplayData() const
{
    if (!IsUnlocked())
    {
        return {};
    }
    CBonusValues values;
    // A perk started after the press adds nothing to this mission, and one that runs out during it
    // still counts.
    for (const CPerk& perk : GetPerksActivatedBeforeMissionStart())
    {
        if (perk.PerkId() == EPerkId::ShopPerkCash)
        {
            values.push_back(CBonusValue::CreateNew(EBonusValueId::ShopPerkCash));
        }
        else if (perk.PerkId() == EPerkId::ShopPerkGold)
        {
            values.push_back(CBonusValue::CreateNew(EBonusValueId::ShopPerkGold));
        }
    }
    return values;
}

bool CUserShopPerks::CanShowStoreTabMarker() const
{
    // With two perks, one running gives 1 < 2 and allows the marker; both running hide it, and so
    // does an empty perk list.
    return IsUnlocked() && !_shopSectionSeen && GetActivePerks().size() < Perks().size();
}

float CUserShopPerks::GetActiveBonusValue(EPerkId perkId) const
{
    if (!IsUnlocked() || !WasActiveBeforeMissionStart(perkId))
    {
        return 0.0f;
    }
    const auto* definition = _shopPerksConfig.GetConfig().ShopPerkMap().Find(perkId);
    return definition ? definition->BonusValue : 0.0f;
}

float CUserShopPerks::GetMissionCashBonusPercent() const
{
    return GetActiveBonusValue(EPerkId::ShopPerkCash);
}

int CUserShopPerks::GetMissionGoldBonus() const
{
    // Gold is an int while the configured value is a float; a locked or inactive perk yields 0.0f
    // and therefore no gold.
    return OrvaneEngine::CMath::TruncateToInt(GetActiveBonusValue(EPerkId::ShopPerkGold));
}

void CUserShopPerks::SendStatusChangedSignal(EPerkId perkId, bool activated)
{
    _eventBus.Send(CShopPerkStatusChangedSignal(perkId, activated));
}

void CUserShopPerks::SendExtendedSignal(std::vector<EPerkId> perkIds)
{
    _eventBus.Send(CShopPerkExtendedSignal(std::move(perkIds)));
}

void CUserShopPerks::SendManuallyDeactivatedSignal(EPerkId perkId, int timeLeftInSeconds)
{
    // This signal takes the seconds first and the perk second, the reverse of the parameters here.
    _eventBus.Send(CShopPerkManuallyDeactivatedSignal(timeLeftInSeconds, perkId));
}

} // namespace Morvik
