/*
 * Collects the bonuses won for the next mission in three lists by class: percentage, count and
 * plain tag. Setup fills them from stored data, and signals add to them while the game runs.
 * GetGameplayData joins them with the bonuses of the weapon, perks and side job, and a successful
 * gameplay mission empties them. Inject has to come before the other calls that reach the
 * services, Initialize included, since it subscribes through the injected event bus.
 */
#include "game/player/bonus/UserBonusValues.h"

#include "engine/events/EventBus.h"
#include "data/records/values/BonusValuesDto.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

namespace Morvik
{

using namespace ServerData;

void CPercentBonusValues::Setup(const CViewArray<IPercentBonusValue>* bonuses)
{
    ClearBonuses();
    if (!bonuses)
    {
        return;
    }
    for (const IPercentBonusValue& bonus : *bonuses)
    {
        // Each entry is copied into an object of its own, so the list does not depend on the view
        // after the call. TryAddBonus drops entries with id None.
        TryAddBonus(std::make_shared<CPercentBonusValue>(bonus.Id(), bonus.Percent(), bonus.IsFreeBonus()));
    }
}

// Unlike the inherited GetBonus, which stops at the first match, this returns each match
// separately and leaves combining them to the caller; no match gives an empty vector.
std::vector<std::shared_ptr<CPercentBonusValue>> CPercentBonusValues::GetBonuses(EBonusValueId id) const
{
    std::vector<std::shared_ptr<CPercentBonusValue>> found;
    for (const auto& bonus : BonusCollection())
    {
        if (bonus->Id() == id)
        {
            found.push_back(bonus);
        }
    }
    return found;
}

void CCountBonusValues::Setup(const CViewArray<ICountBonusValue>* bonuses)
{
    ClearBonuses();
    if (!bonuses)
    {
        return;
    }
    for (const ICountBonusValue& bonus : *bonuses)
    {
        TryAddBonus(std::make_shared<CCountBonusValue>(bonus.Id(), bonus.Count()));
    }
}

// Entries of 2 and 3 with the same id give one new bonus of 5. The result is built for the call
// and is not an element of the list, so changing it does not alter what is stored.
std::shared_ptr<CCountBonusValue> CCountBonusValues::GetBonus(EBonusValueId id) const
{
    int total = 0;
    for (const auto& bonus : BonusCollection())
    {
        if (bonus->Id() == id)
        {
            total += bonus->Count();
        }
    }
    return total == 0 ? nullptr : std::make_shared<CCountBonusValue>(id, total);
}

void CTagBonusValues::Setup(const CViewArray<IBonusValue>* bonuses)
{
    ClearBonuses();
    if (!bonuses)
    {
        return;
    }
    for (const IBonusValue& bonus : *bonuses)
    {
        TryAddBonus(std::make_shared<CBonusValue>(bonus.Id()));
    }
}

void CUserBonusValues::Inject(OrvaneEngine::IEventBus& eventBus, CUserGlobalVariables& globalVariables, CUserPerks& userPerks,
                              CUserShopPerks& userShopPerks, CUserSideJob& userSideJob, CUserWeapons& userWeapons,
                              IGameModeManager* gameModeManager)
{
    _eventBus = &eventBus;
    _globalVariables = &globalVariables;
    _userPerks = &userPerks;
    _userShopPerks = &userShopPerks;
    _userSideJob = &userSideJob;
    _userWeapons = &userWeapons;
    _gameModeManager = gameModeManager;
}

void CUserBonusValues::Initialize()
{
    _eventBus->Subscribe(this, &CUserBonusValues::OnMissionEnd);
    _eventBus->Subscribe(this, &CUserBonusValues::OnAddBonusValue);
}

// Replaces what was won so far instead of merging with it, because each list clears itself first.
void CUserBonusValues::Setup(const IBonusValuesData* data)
{
    if (!data)
    {
        return;
    }
    // A list absent from the data is a null view, which each Setup reads as no entries.
    const auto percent = data->PercentBonusValues();
    const auto count = data->CountBonusValues();
    const auto tags = data->BonusValues();
    // The views are locals, and their addresses are good just for these calls; the lists copy what
    // they need.
    _percentBonusValues.Setup(&percent);
    _countBonusValues.Setup(&count);
    _tagBonusValues.Setup(&tags);
}

// Looks at the won lists alone; bonuses from the weapon, perks or side job do not count.
bool CUserBonusValues::IsAnyBonusOwned() const
{
    return _percentBonusValues.IsAnyBonusOwned() || _countBonusValues.IsAnyBonusOwned() || _tagBonusValues.IsAnyBonusOwned();
}

// Nothing is merged or filtered here: two won count bonuses of one id appear as two entries,
// unlike the sum from CCountBonusValues::GetBonus. Won bonuses are shared with the lists, not
// copied.
CUserBonusValues::CBonusValues CUserBonusValues::GetGameplayData() const
{
    CBonusValues bonuses;
    const auto append = [&bonuses](const auto& list) { bonuses.insert(bonuses.end(), list.begin(), list.end()); };
    if (const auto& weapon = _userWeapons->EquippedWeapon())
    {
        append(weapon->Bonuses());
    }
    append(_percentBonusValues.BonusCollection());
    append(_countBonusValues.BonusCollection());
    append(_tagBonusValues.BonusCollection());
    append(_userPerks->GetGameplayData());
    append(_userShopPerks->GetGameplayData());
    append(_userSideJob->GetGameplayData());
    return bonuses;
}

void CUserBonusValues::OnAddBonusValue(const CAddBonusValueSignal& signal)
{
    const auto& bonus = signal.BonusValue;
    if (!bonus || bonus->Id() == EBonusValueId::None)
    {
        return;
    }
    // The first list of the bonus's own class takes it; a bonus of any other class is dropped.
    if (!_percentBonusValues.TryAddBonus(bonus) && !_countBonusValues.TryAddBonus(bonus))
    {
        // Reached when both typed lists have refused the bonus, which keeps one bonus from landing
        // in two lists.
        _tagBonusValues.TryAddBonus(bonus);
    }
}

// A mission that ends in any other result keeps the won bonuses for another try, and so does a
// success outside a gameplay mode.
void CUserBonusValues::OnMissionEnd(const CMissionEndSignal& signal)
{
    if (signal.ResultType != EMissionResultType::Success)
    {
        return;
    }
    if (!GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get()))
    {
        return;
    }
    _percentBonusValues.ClearBonuses();
    _countBonusValues.ClearBonuses();
    _tagBonusValues.ClearBonuses();
    // Reset together with the bonuses, so the flag stays as it was whenever they are kept.
    _globalVariables->SetVariable(EGlobalVariable::LuckyWheelShowed, false);
}

} // namespace Morvik
