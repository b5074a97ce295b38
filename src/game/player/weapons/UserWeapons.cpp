/*
 * Keeps the player's owned weapons, each identified by id and display tier, together with the
 * equipped one and the try-gun offers already shown. Setup restores them from a stored record, and
 * later purchases and rewards join through CreateWeapon and are announced on the event bus.
 * Campaign chapters and weapon configs speak in content tiers, which the new-game-plus provider
 * converts to display tiers before owned weapons are searched. Initialize must run before chapter
 * changes and new-game-plus starts can clear the shown offers.
 */
#include "game/player/weapons/UserWeapons.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/WeaponReplacementProvider.h"

namespace Morvik
{

using namespace ServerData;

CUserWeapons::CUserWeapons(CWeaponReplacementProvider& replacementProvider, CNewGamePlusProvider& newGamePlusProvider,
                           const CResourceConfigs& resourceConfigs, const CPlayModesConfigBase& playModesConfig,
                           const CWeaponsConfigBase& weaponsConfig, CUserPlayModes& playModes, OrvaneEngine::IEventBus& eventBus)
    : _replacementProvider(replacementProvider),
      _newGamePlusProvider(newGamePlusProvider),
      _resourceConfigs(resourceConfigs),
      _playModesConfig(playModesConfig),
      _weaponsConfig(weaponsConfig),
      _playModes(playModes),
      _eventBus(eventBus)
{
}

void CUserWeapons::Initialize()
{
    _eventBus.Subscribe(this, &CUserWeapons::OnChapterChanged);
    _eventBus.Subscribe(this, &CUserWeapons::OnNewGamePlusStarted);
}

// The match is exact on both id and tier, since one weapon can be owned at several tiers. The
// returned pointer shares ownership, so it stays valid even if the list is cleared.
std::shared_ptr<CWeapon> CUserWeapons::GetWeapon(EWeaponId id, int tier) const
{
    for (const auto& weapon : _owned)
    {
        if (weapon->Id() == id && weapon->Tier() == tier)
        {
            return weapon;
        }
    }
    return nullptr;
}

bool CUserWeapons::IsOwnedWeapon(EWeaponId id, int tier) const
{
    // Tiers start at 1, so a smaller number means any tier: the armory listing passes -1 and
    // CanOfferWeapon passes 0.
    if (tier < 1)
    {
        int highest = -1;
        return TryGetHighestOwnedTier(id, highest);
    }
    return GetWeapon(id, tier) != nullptr;
}

bool CUserWeapons::IsOwnedAtCurrentTier(EWeaponId id) const
{
    return IsOwnedWeapon(id, GetCurrentDisplayTier());
}

// A weapon owned nowhere can be offered, and a fixed-tier one can't be once owned. A weapon that
// follows the campaign can be offered again at a new tier: owned at 2 with the current tier at 3,
// the answer is true.
bool CUserWeapons::CanOfferWeapon(EWeaponId id) const
{
    if (!IsOwnedWeapon(id, 0))
    {
        return true;
    }
    if (_weaponsConfig.GetWeaponConfig(id).Tier())
    {
        return false;
    }
    return !IsOwnedAtCurrentTier(id);
}

bool CUserWeapons::TryGetHighestOwnedTier(EWeaponId id, int& tier) const
{
    // The caller's value is overwritten even when the answer is false, and -1 then stands for not
    // owned.
    tier = -1;
    for (const auto& weapon : _owned)
    {
        if (weapon->Id() == id)
        {
            tier = OrvaneEngine::CMath::Max(tier, weapon->Tier());
        }
    }
    return tier != -1;
}

int CUserWeapons::GetCurrentContentTier() const
{
    const auto* campaignConfig = _playModesConfig.GetGameMode<CCampaignConfigBase>(EPlayModeId::Campaign);
    // The last played chapter sets the tier, not the last unlocked one that the armory listing
    // uses, so replaying an early chapter lowers it. If the campaign or the chapter isn't found,
    // the tier is 1.
    const auto* chapter = campaignConfig ? campaignConfig->GetChapter(_playModes.GetCampaign().LastPlayedChapterId()) : nullptr;
    return chapter ? chapter->Tier() : 1;
}

int CUserWeapons::GetCurrentDisplayTier() const
{
    return _newGamePlusProvider.GetDisplayTier(GetCurrentContentTier());
}

const CWeaponConfig& CUserWeapons::GetWeaponConfig(EWeaponId id) const
{
    return _weaponsConfig.GetWeaponConfig(id);
}

const CWeaponResourceConfig* CUserWeapons::GetWeaponConfigModel(EWeaponId id) const
{
    // The model is looked up under the displayed weapon's id, which can differ from the owned one;
    // GetWeaponConfig keeps to the id it is given.
    return _resourceConfigs.GetWeaponConfig(_replacementProvider.GetDisplayedWeaponId(id));
}

std::vector<EWeaponId> CUserWeapons::GetWeaponsIdByTierAndRarity(int tier, EWeaponRarity rarity) const
{
    std::vector<EWeaponId> ids;
    for (const CWeaponConfig& config : _weaponsConfig.Weapons())
    {
        // A weapon without a fixed tier matches whatever tier is asked for.
        if (config.Rarity() == rarity && (!config.Tier() || *config.Tier() == tier))
        {
            ids.push_back(config.Id());
        }
    }
    return ids;
}

int CUserWeapons::GetWeaponsUpgradeSum() const
{
    int sum = 0;
    for (const auto& weapon : _owned)
    {
        // Copies of one weapon at different tiers each add their own upgrades.
        sum += weapon->GetUpgradeCount();
    }
    return sum;
}

// Neither checks for a duplicate nor sends a signal: callers first make sure that the id and tier
// aren't owned, and announce the weapon themselves where needed.
std::shared_ptr<CWeapon> CUserWeapons::CreateWeapon(EWeaponId id, int displayTier, const std::vector<SWeaponPartRecord>& parts)
{
    const CWeaponConfig& config = _weaponsConfig.GetWeaponConfig(id);
    auto weapon = std::make_shared<CWeapon>(id, displayTier, _newGamePlusProvider.GetContentTier(displayTier), config.Bonuses(), parts,
                                            _eventBus, _weaponsConfig);
    _owned.push_back(weapon);
    return weapon;
}

void CUserWeapons::AddNewBoughtWeapon(EWeaponId id, bool mayEquip, bool isRewarded)
{
    const CWeaponConfig& config = _weaponsConfig.GetWeaponConfig(id);
    // Only fixed-tier weapons can be added here, because the config's tier decides the display
    // tier. Those that follow the campaign go through AddDynamicWeapon.
    if (!config.Tier())
    {
        Platform::LogError("Weapon {} has no tier. Cannot add it to owned weapons.", Platform::EnumName(id));
        return;
    }
    const int displayTier = _newGamePlusProvider.GetDisplayTier(*config.Tier());
    if (IsOwnedWeapon(id, displayTier))
    {
        Platform::LogError("Attempted to purchase weapon {} with tier {} that is already owned.", Platform::EnumName(id), displayTier);
        return;
    }
    auto weapon = CreateWeapon(id, displayTier, {});
    if (mayEquip)
    {
        // Done before the signal is sent, so its receivers find the weapon both owned and
        // equipped.
        _equipped = weapon;
    }
    CWeaponAddedOrChangedSignal signal(id, displayTier);
    if (isRewarded)
    {
        signal.SetAsRewarded();
    }
    _eventBus.Send(signal);
}

void CUserWeapons::AddNewPremiumWeapon()
{
    const CWeaponConfig* premium = _weaponsConfig.GetPremiumTierWeapon(GetCurrentContentTier());
    if (!premium)
    {
        Platform::LogError("No premium weapon for tier {}.", GetCurrentContentTier());
        return;
    }
    // Marked as rewarded and equipped at once.
    AddNewBoughtWeapon(premium->Id(), true, true);
}

void CUserWeapons::AddDynamicWeapon(EWeaponId id, int numberOfTiers, bool mayEquip)
{
    const int tierCount = _weaponsConfig.Tiers().Count();
    const int currentContentTier = GetCurrentContentTier();
    for (int i = 0; i < numberOfTiers; ++i)
    {
        // The tier is capped at the last one. With 5 tiers, a current tier of 4 and numberOfTiers
        // of 3, the loop visits 4, 5 and 5 again; the repeat is then already owned and skipped, so
        // at most two weapons are added.
        const int contentTier = OrvaneEngine::CMath::Min(currentContentTier + i, tierCount);
        const int displayTier = _newGamePlusProvider.GetDisplayTier(contentTier);
        if (IsOwnedWeapon(id, displayTier))
        {
            continue;
        }
        CreateWeapon(id, displayTier, {});
        CWeaponAddedOrChangedSignal signal(id, displayTier);
        signal.SetAsRewarded();
        _eventBus.Send(signal);
    }
    if (mayEquip)
    {
        // The lookup also finds a copy owned before this call, so the weapon is equipped even if
        // the loop added nothing.
        if (auto weapon = GetWeapon(id, GetCurrentDisplayTier()))
        {
            _equipped = weapon;
        }
    }
}

void CUserWeapons::SetEquipped(EWeaponId id, int tier)
{
    auto weapon = GetWeapon(id, tier);
    if (!weapon)
    {
        // The previous weapon stays equipped: the game needs one at all times.
        Platform::LogError("Attempted to equip weapon {} with tier {} that is not owned!", Platform::EnumName(id), tier);
        return;
    }
    _equipped = weapon;
    _eventBus.Send(CWeaponEquippedSignal(_equipped));
}

void CUserWeapons::AddShownTryGunId(EWeaponId id)
{
    _shownTryGunOffers.push_back(id);
    _eventBus.Send(CShownTryGunsOffersChangedSignal());
}

void CUserWeapons::ClearShownTryGuns()
{
    _shownTryGunOffers.clear();
    // Sent even when the list was already empty.
    _eventBus.Send(CShownTryGunsOffersChangedSignal());
}

void CUserWeapons::OnChapterChanged(const CPlaymodeChapterChangedSignal&)
{
    ClearShownTryGuns();
}

void CUserWeapons::OnNewGamePlusStarted(const CNewGamePlusStartedSignal&)
{
    ClearShownTryGuns();
}

void CUserWeapons::FirstSetup()
{
    AddNewBoughtWeapon(EWeaponId::Kar98, true, false);
    // If Kar98 was already owned, the call above logs an error and returns without equipping it.
    // This lookup then equips the owned copy, as long as it is at the display tier of content tier
    // 1.
    if (auto kar98 = GetWeapon(EWeaponId::Kar98, _newGamePlusProvider.GetDisplayTier(1)))
    {
        _equipped = kar98;
    }
}

int CUserWeapons::CorrectStoredTier(const CWeaponConfig& config, int tier) const
{
    // Zero means that no tier was stored: a fixed-tier weapon takes its own, any other the current
    // content tier.
    if (tier == 0)
    {
        return config.Tier() ? *config.Tier() : GetCurrentContentTier();
    }
    // A fixed-tier weapon keeps its stored display tier only if that maps back to the config's
    // content tier. For a config tier of 3, a stored tier that maps to 2 becomes 3, while one from
    // a later cycle that maps to 3 stays.
    if (config.Tier() && _newGamePlusProvider.GetContentTier(tier) != *config.Tier())
    {
        return *config.Tier();
    }
    return tier;
}

void CUserWeapons::TryAddOrUpdateWeapon(const SWeaponRecord& record)
{
    // The tier is corrected before the search, so two records that end up with the same id and
    // tier become one weapon, updated with the parts of the later record.
    const int tier = CorrectStoredTier(_weaponsConfig.GetWeaponConfig(record.Id), record.Tier);
    if (auto weapon = GetWeapon(record.Id, tier))
    {
        weapon->Update(record.Parts);
        return;
    }
    CreateWeapon(record.Id, tier, record.Parts);
}

void CUserWeapons::Setup(const SWeaponsRecord* data)
{
    // Without a record the present state stays as it is.
    if (!data)
    {
        return;
    }
    // A missing list leaves the owned weapons alone, while an empty one removes them all.
    if (data->Weapons)
    {
        _owned.clear();
        for (const SWeaponRecord& record : *data->Weapons)
        {
            TryAddOrUpdateWeapon(record);
        }
        // Runs once all records are in, and only for a local save.
        if (data->IsLocalSave)
        {
            TryFixWeapons();
        }
    }
    // No stored equipped weapon is treated as a fresh start. The return also skips the record's
    // shown try-gun offers.
    if (data->EquippedWeaponId == EWeaponId::None)
    {
        FirstSetup();
        return;
    }
    const CWeaponConfig& config = _weaponsConfig.GetWeaponConfig(data->EquippedWeaponId);
    const int tier = CorrectStoredTier(config, data->EquippedWeaponTier);
    _shownTryGunOffers.insert(_shownTryGunOffers.end(), data->ShownTryGunOffersForChapter.begin(), data->ShownTryGunOffersForChapter.end());
    auto weapon = GetWeapon(data->EquippedWeaponId, tier);
    // A missing equipped weapon that follows the campaign is created without stored parts; a
    // fixed-tier one is not and falls to the error branch.
    if (!weapon && !config.Tier())
    {
        weapon = CreateWeapon(data->EquippedWeaponId, tier, {});
    }
    if (weapon)
    {
        _equipped = weapon;
    }
    else
    {
        // A stored equipped weapon that is not owned would leave the player without a rifle.
        Platform::LogError("Attempted to equip weapon {} with tier {} that is not owned!", Platform::EnumName(data->EquippedWeaponId),
                           tier);
        // A weapon that is already equipped stays. Otherwise the first owned one takes its place,
        // and with none owned nothing is equipped.
        if (!_equipped && !_owned.empty())
        {
            _equipped = _owned.front();
        }
    }
}

void CUserWeapons::TryFixWeapons()
{
    // Copied: a receiver of the change signals may add weapons.
    const auto owned = _owned;
    // The copied list shares its weapons with _owned, so the fixes reach the real ones. Weapons
    // added by a receiver during the loop are not visited.
    for (const auto& weapon : owned)
    {
        weapon->TryFixUpgrades();
    }
}

} // namespace Morvik
