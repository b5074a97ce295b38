/*
 * Keeps the parts of one owned weapon and turns their levels into stats and progress. A level is
 * one more than the upgrades done, so level 1 means none and the top level is the step count plus
 * 1. Two tables are read: the display tier's for stats and full-upgrade checks, the content tier's
 * for step counts. UpgradePart, UpgradeToMissionRequirements and TryFixUpgrades announce their
 * changes on the event bus, while Update and GetOrCreatePart change parts silently.
 */
#include "game/player/weapons/Weapon.h"

#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/PositionCalculator.h"

namespace Morvik
{

using namespace ServerData;

namespace
{
constexpr int DefaultPartSteps = 5;
}

CWeapon::CWeapon(EWeaponId id, int displayTier, int contentTier, std::vector<std::shared_ptr<IBonusValue>> bonuses,
                 const std::vector<SWeaponPartRecord>& parts, OrvaneEngine::IEventBus& eventBus, const CWeaponsConfigBase& weaponsConfig)
    : _id(id),
      _tier(displayTier),
      _contentTier(contentTier),
      _bonuses(std::move(bonuses)),
      _eventBus(eventBus),
      _weaponsConfig(weaponsConfig)
{
    for (const SWeaponPartRecord& record : parts)
    {
        // The substituted step count matters later: TryFixUpgrades compares it with the upgrade
        // table and rescales the level from it.
        _parts.push_back({record.Type, record.Level, record.MaxLevel == 0 ? DefaultPartSteps : record.MaxLevel});
    }
}

EWeaponRarity CWeapon::Rarity() const
{
    return _weaponsConfig.GetWeaponConfig(_id).Rarity();
}

const CWeaponPartsConfig& CWeapon::StatsConfig() const
{
    // Display tiers may run past the last table, so a weapon at MaxTier + 2 still reads the
    // MaxTier table.
    return _weaponsConfig.Tiers().GetWeaponPartsConfig(OrvaneEngine::CMath::Min(_tier, CWeaponTierConfigBase::MaxTier));
}

const CWeaponPartsConfig& CWeapon::UpgradeConfig() const
{
    return _weaponsConfig.Tiers().GetWeaponPartsConfig(_contentTier);
}

int CWeapon::UpgradeCountOf(EWeaponPartType type) const
{
    const CWeaponPartsConfig& config = UpgradeConfig();
    // A type that the content tier's table lacks counts as 0 steps, which leaves level 1 as its
    // highest.
    return config.PartsMap().Contains(type) ? config.GetCountUpgradesByType(type) : 0;
}

const CWeaponPart* CWeapon::FindPart(EWeaponPartType type) const
{
    for (const CWeaponPart& part : _parts)
    {
        if (part.Type == type)
        {
            return &part;
        }
    }
    return nullptr;
}

CWeaponPart& CWeapon::GetOrCreatePart(EWeaponPartType type)
{
    for (CWeaponPart& part : _parts)
    {
        if (part.Type == type)
        {
            return part;
        }
    }
    // Appending can reallocate the vector, so references and pointers to parts obtained earlier
    // must not be used after this call.
    _parts.push_back({type, 1, UpgradeCountOf(type)});
    return _parts.back();
}

CWeaponPart& CWeapon::UpgradePart(EWeaponPartType type)
{
    CWeaponPart& part = GetOrCreatePart(type);
    part.Level += 1;
    // Type and level are copied before sending, because the reference may dangle once a receiver
    // appends a part.
    const EWeaponPartType partType = part.Type;
    const int level = part.Level;
    _eventBus.Send(CWeaponAddedOrChangedSignal(_id, _tier, partType, level));
    // A receiver may have added parts, which moves them: find it again.
    return GetOrCreatePart(partType);
}

void CWeapon::UpgradeToMissionRequirements(const CRequirements& requirements)
{
    bool raised = false;
    for (const auto& [type, upgrades] : requirements)
    {
        CWeaponPart& part = GetOrCreatePart(type);
        // Requirements count upgrades, not levels: 3 required upgrades need level 4. A part
        // already at or above that keeps its level, and one signal covers all raised parts.
        if (part.Level < upgrades + 1)
        {
            part.Level = upgrades + 1;
            raised = true;
        }
    }
    if (raised)
    {
        _eventBus.Send(CWeaponAddedOrChangedSignal(_id, _tier));
    }
}

void CWeapon::TryFixUpgrades()
{
    bool changed = false;
    for (CWeaponPart& part : _parts)
    {
        const int newSteps = UpgradeCountOf(part.Type);
        if (newSteps == part.MaxLevel)
        {
            continue;
        }
        // The position is counted in upgrades done, hence the minus 1 and plus 1: level 4 goes in
        // as position 3. The old MaxLevel is the scale being converted from, so it may be
        // overwritten only afterwards.
        part.Level = CPositionCalculator::GetNewPosition(part.MaxLevel, newSteps, part.Level - 1) + 1;
        part.MaxLevel = newSteps;
        changed = true;
    }
    if (changed)
    {
        _eventBus.Send(CWeaponAddedOrChangedSignal(_id, _tier));
    }
}

void CWeapon::Update(const std::vector<SWeaponPartRecord>& parts)
{
    for (const SWeaponPartRecord& record : parts)
    {
        bool found = false;
        for (CWeaponPart& part : _parts)
        {
            if (part.Type == record.Type)
            {
                // Only the level is merged; the part keeps its own MaxLevel even when the record's
                // differs.
                part.Level = OrvaneEngine::CMath::Max(part.Level, record.Level);
                found = true;
                break;
            }
        }
        if (!found)
        {
            _parts.push_back(record);
        }
    }
}

bool CWeapon::HasUpgrades() const
{
    for (const CWeaponPart& part : _parts)
    {
        if (part.Level > 1)
        {
            return true;
        }
    }
    return false;
}

int CWeapon::GetUpgradeCount() const
{
    int count = 0;
    for (const CWeaponPart& part : _parts)
    {
        // Parts at levels 3 and 2 add 2 and 1, giving 3 upgrades.
        count += part.Level - 1;
    }
    return count;
}

CWeaponPartLevels CWeapon::GetWeaponPartLevels() const
{
    CWeaponPartLevels levels;
    for (const CWeaponPart& part : _parts)
    {
        levels.Insert(part.Type, part.Level);
    }
    return levels;
}

float CWeapon::GetWeaponStatEffectiveValue(EWeaponStatId stat) const
{
    return StatsConfig().GetStatValue(stat, GetWeaponPartLevels(), Rarity(), UpgradeConfig());
}

bool CWeapon::IsPartLevelReached(EWeaponPartType type, int level) const
{
    const CWeaponPart* part = FindPart(type);
    return part && part->Level >= level;
}

bool CWeapon::IsFullyUpgraded() const
{
    const CWeaponPartsConfig& stats = StatsConfig();
    for (EWeaponPartType type : stats.GetAllPartTypes())
    {
        // The target comes from the stats table, not from the part's MaxLevel: 4 upgrades there
        // require level 5. A part that was never created fails the test, even for a type with 0
        // upgrades.
        if (!IsPartLevelReached(type, stats.GetCountUpgradesByType(type) + 1))
        {
            return false;
        }
    }
    return true;
}

} // namespace Morvik
