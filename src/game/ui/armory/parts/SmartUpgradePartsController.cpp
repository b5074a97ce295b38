/*
 * Works out which upgrades of the selected weapon one payment can cover, shows their total on the
 * button and applies them when it is paid. Signals keep the selected weapon, its tier and the
 * panel state up to date, and Refresh turns them into _partsToUpgrade and _total, which the
 * button, GetNextRecommended and UpgradeParts then read. Inject has to come before Initialize,
 * which builds the price helpers from the injected services. Changes that arrive while the panel
 * is open are answered by a refresh in the next frame, while opening the panel refreshes at once.
 */
#include "game/ui/armory/parts/SmartUpgradePartsController.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/armory/parts/ArmoryPartsViewList.h"
#include "game/ui/armory/parts/WeaponPartUpgradePrice.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/buttons/UiBuyButton.h"

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;
using ServerData::EWeaponPartType;

REGISTER_COMPONENT(CSmartUpgradePartsController);

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and deleting those needs the complete types.
CSmartUpgradePartsController::CSmartUpgradePartsController() = default;
CSmartUpgradePartsController::~CSmartUpgradePartsController() = default;

void CSmartUpgradePartsController::Inject(CNewGamePlusProvider& newGamePlus, IUnlockConditionManager& unlockConditions,
                                          CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                          IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation,
                                          OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _newGamePlus = &newGamePlus;
    _unlockConditions = &unlockConditions;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

void CSmartUpgradePartsController::Initialize()
{
    _priceManager = std::make_unique<ServerData::CWeaponUpgradesPriceManager>();
    // The price helper is built on the price manager, so the manager is created first; the member
    // order in the class also destroys it last.
    _price = std::make_unique<CWeaponPartUpgradePrice>(*_priceManager, *_remoteConfig, _user->PlayModes().GetCampaign());
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RefreshTexts(); });
    _eventBus->Subscribe(this, &CSmartUpgradePartsController::OnPanelChanged);
    _eventBus->Subscribe(this, &CSmartUpgradePartsController::OnWeaponSelected);
    _eventBus->Subscribe(this, &CSmartUpgradePartsController::OnWeaponUpgraded);
    _eventBus->Subscribe(this, &CSmartUpgradePartsController::OnEntityChanged);
    RefreshTexts();
    _upgradeButton->SetSuccessAction([this] { UpgradeParts(); });
    // A failed purchase leads the player to the card of the first step still to buy, or passes
    // None when the list is empty.
    _upgradeButton->SetFailAction([this] { _partsListViewer->SetFocusWeaponPart(GetNextRecommended()); });
    if (_infoButton)
    {
        _infoButton->SetAction([this] { _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.SmartUpgradeInfo", true)); });
    }
}

void CSmartUpgradePartsController::RefreshTexts()
{
    // A missing translation falls back to the key itself, so the button still has a text.
    _upgradeButton->SetActionText(ToUpper(_translation->GetText("Button.SmartUpgrade").value_or("Button.SmartUpgrade")));
}

EWeaponPartType CSmartUpgradePartsController::GetNextRecommended() const
{
    // The list follows the mission's order, so its front is the next step asked for, even when the
    // cash does not cover it.
    return _partsToUpgrade.empty() ? EWeaponPartType::None : _partsToUpgrade.front().PartType;
}

void CSmartUpgradePartsController::OnPanelChanged(const CArmoryWeaponPanelChangedSignal& signal)
{
    // Every panel other than the weapons list counts as showing the parts. Selecting a weapon only
    // stores its id and tier; the prices follow when the panel opens.
    _partsShown = signal.PanelType != EArmoryPanelType::Weapons;
    if (_partsShown)
    {
        Refresh();
    }
}

void CSmartUpgradePartsController::OnEntityChanged(const CEntityChangedSignal& signal)
{
    // The steps bought are those the cash covers: cash won or bought while the parts show (a top-up from the
    // shortage's offer, a reward) changes how many, and the price with them. Once a frame, after every change of it.
    if (_partsShown && !_refreshDue && signal.ValueChange && signal.ValueChange->Id() == ServerData::EValueEntity::SoftCurrency)
    {
        // Set until the refresh runs, so several cash changes within one frame queue a single
        // refresh.
        _refreshDue = true;
        RefreshNextFrame().OwnedBy(*this).Forget();
    }
}

void CSmartUpgradePartsController::OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal)
{
    _selectedWeaponId = signal.WeaponId;
    _selectedTier = signal.WeaponTier;
}

void CSmartUpgradePartsController::OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal)
{
    // UpgradeParts sends this signal for each step and queues its own refresh at the end; only
    // upgrades made one at a time need one from here.
    if (signal.IsSinglePartUpgraded)
    {
        RefreshNextFrame().OwnedBy(*this).Forget();
    }
}

CTask<> CSmartUpgradePartsController::RefreshNextFrame()
{
    co_await NextFrame();
    // Cleared before Refresh, so a cash change raised during the refresh can queue another one.
    _refreshDue = false;
    Refresh();
}

// Walks the sequence in order and stops at the first step that the running total cannot cover.
// With steps of 100 each and cash for 250, two are kept and 200 is returned; with cash for 50, the
// first is still kept and 100 is returned. The output list has to come in empty, because its size
// tells whether the step at hand is the first.
int CSmartUpgradePartsController::CollectAffordable(
    const CWeapon& weapon, const CSequence& sequence, const std::function<int(EWeaponPartType, int)>& stepsOf,
    const std::function<std::shared_ptr<CConsumableValueEntity>(EWeaponPartType, int)>& priceOf, const std::function<bool(int)>& canAfford,
    std::vector<SWeaponUpgradePartInfo>& into)
{
    int total = 0;
    for (const auto& [part, index] : sequence)
    {
        int level = 1;
        // Minus one marks a part that the weapon does not list; it then counts as level 1 and its
        // number of steps comes from stepsOf.
        int steps = -1;
        for (const auto& owned : weapon.Parts())
        {
            if (owned.Type == part)
            {
                level = owned.Level;
                steps = owned.MaxLevel;
            }
        }
        // Levels start at 1: upgrade number index + 1 is done at level index + 2. A later chapter's sequence may
        // reach past what a weapon of a lower tier can take at all.
        if (level >= index + 2 || index >= (steps < 0 ? stepsOf(part, index) : steps))
        {
            continue;
        }
        // Indexes count from 0 and priceOf takes the upgrade's number from 1, hence the added one.
        // A missing price counts as 0 but the step is still listed.
        auto price = priceOf(part, index + 1);
        const int count = price ? price->Count() : 0;
        // Added before the cash check, so that size 1 below means this is the first step; a later
        // step that is too dear is taken off again.
        into.push_back({part, price});
        if (canAfford(total + count))
        {
            total += count;
            continue;
        }
        if (into.size() < 2)
        {
            total += count;
        }
        else
        {
            into.pop_back();
        }
        break;
    }
    return total;
}

void CSmartUpgradePartsController::Refresh()
{
    // Cleared before the early returns, so without a chapter, a mission, a sequence or a weapon no
    // step is left to recommend or buy.
    _partsToUpgrade.clear();
    auto chapter = _user->PlayModes().GetCampaign().GetLastUnlockedChapter();
    if (!chapter || chapter->GetCampaignMissions().empty())
    {
        return;
    }
    // The last mission of the last unlocked chapter sets the goal.
    const auto& mission = chapter->GetCampaignMissions().back();
    const auto sequence = mission->GetRequiredWeaponUpgradesSequence(_weaponsConfig->Tiers(), *_priceManager);
    auto weapon = _user->Weapons().GetWeapon(_selectedWeaponId, _selectedTier);
    if (sequence.empty() || !weapon)
    {
        return;
    }
    // Step counts are looked up by content tier, while the prices below use the selected tier.
    const int contentTier = _newGamePlus->GetContentTier(weapon->Tier());
    auto stepsOf = [this, contentTier](EWeaponPartType part, int)
    { return _weaponsConfig->Tiers().GetWeaponPartsConfig(contentTier).GetCountUpgradesByType(part); };
    // The tier is already the display tier: priced as a single upgrade of the same part is.
    auto priceOf = [this, &weapon](EWeaponPartType part, int nextLevel)
    { return _price->Get(weapon->Rarity(), part, nextLevel, _selectedTier, CWeaponPartUpgradePrice::EPercentageStart::AfterMinimum); };
    // Asks about the whole running total, not the single step, since all steps are paid together.
    auto canAfford = [this](int total) { return _user->OwnedValueEntities().HaveEntity(*CConsumableValueEntity::SoftCurrency(total)); };
    _total = CollectAffordable(*weapon, sequence, stepsOf, priceOf, canAfford, _partsToUpgrade);
    _upgradeButton->SetPrice(CConsumableValueEntity::SoftCurrency(_total));
    _upgradeButton->SetBuyCurrencyAction([this] { PayAfterTopUp(); });
}

std::string CSmartUpgradePartsController::BuildSourceDetail() const
{
    std::string parts;
    for (const auto& info : _partsToUpgrade)
    {
        // A part bought twice is named twice: two Barrel steps and one Ammo step give
        // Barrel+Barrel+Ammo after the weapon's name.
        parts += (parts.empty() ? "" : "+") + std::string(EnumName(info.PartType));
    }
    return Format("{0}_{1}", EnumName(_selectedWeaponId), parts);
}

void CSmartUpgradePartsController::PayAfterTopUp()
{
    // This path reports the spending itself, with the total and the steps of the last refresh,
    // before the upgrades are applied.
    _eventBus->Send(CEntitiesSpendSignal(EEntityModificationSource::WeaponUpgrade, BuildSourceDetail(),
                                         {CConsumableValueEntity::SoftCurrency(_total)}));
    UpgradeParts();
}

void CSmartUpgradePartsController::UpgradeParts()
{
    auto weapon = _user->Weapons().GetWeapon(_selectedWeaponId, _selectedTier);
    std::vector<std::pair<EWeaponPartType, int>> counts;
    // A copy, because handlers of the signals sent below may lead to Refresh, which clears the
    // member while this loop would still be walking it.
    const auto booked = _partsToUpgrade;
    for (const auto& info : booked)
    {
        if (!weapon)
        {
            break;
        }
        // Each entry is one step, so a part listed twice is upgraded twice, with a signal and
        // contract progress for each.
        const auto& part = weapon->UpgradePart(info.PartType);
        // Levels start at 1, so the level less one is the number of upgrades: level 4 is sent as
        // 3.
        _eventBus->Send(
            CArmoryWeaponUpgradedSignal(info.PartType, weapon->Id(), weapon->Tier(), static_cast<float>(part.Level - 1), false));
        _eventBus->ProcessTask(CAddContractProgressRequest(ServerData::EContractId::UpgradeAnyWeaponXTimes, 1));
        // Tallies the steps by part in the order the parts first appear, which is the order the
        // summary shows.
        auto found = std::find_if(counts.begin(), counts.end(), [&info](const auto& count) { return count.first == info.PartType; });
        if (found == counts.end())
        {
            counts.emplace_back(info.PartType, 1);
        }
        else
        {
            ++found->second;
        }
    }
    if (_unlockConditions->IsUnlocked(EUnlockConditionId::LeagueUnlock))
    {
        // The stars go out as one gain for the whole batch, with the button as the visual source.
        auto stars = CConsumableValueEntity::Stars(CWeaponPartsPanel::StarsPerUpgrade * static_cast<int>(booked.size()));
        _eventBus->Send(CEntitiesGainedSignal(EEntityModificationSource::WeaponUpgrade, "",
                                              CRewardWithVisualSource{stars, CRef<CObject>(_upgradeButton->Object())}, stars));
    }
    if (!booked.empty())
    {
        _eventBus->Send(CArmoryMaxUpgradesCompletedSignal{});
        _eventBus->Send(OrvaneEngine::CSignalTooltip(BuildSummary(counts), false));
    }
    // The list still holds the steps just bought until this refresh rebuilds it from the weapon's
    // new levels.
    RefreshNextFrame().OwnedBy(*this).Forget();
}

std::string CSmartUpgradePartsController::BuildSummary(const std::vector<std::pair<EWeaponPartType, int>>& counts) const
{
    std::string summary = _translation->GetText("Tooltip.MaxUpgradesInfo").value_or("Tooltip.MaxUpgradesInfo") + "  ";
    for (const auto& [part, count] : counts)
    {
        const auto* config = _resourceConfigs->GetWeaponPartConfig(part);
        // Two steps of one part read as 2× and its icon; a part without a config shows its enum
        // name instead.
        summary += Format("{0}\u00d7 {1}  ", count, config ? Format("<sprite name=\"{0}\">", config->Icon) : std::string(EnumName(part)));
    }
    return summary;
}

} // namespace Morvik
