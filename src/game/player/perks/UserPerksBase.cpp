/*
 * Holds the timing logic that both perk sets inherit and works on one list of perks built by
 * InitializePerks. Lookups, activation, extension and deactivation go through GetPerkById, and
 * changes are reported through the virtual Send methods, so each derived class chooses its own
 * signals. Three event handlers keep the clock side: the press of the play button fixes the time
 * against which mission bonuses are tested, and the two ad handlers move the perks' end times by
 * the length of an ad.
 */
#include "game/player/perks/UserPerksBase.h"

#include "engine/events/EventBus.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"

#include <algorithm>

namespace Morvik
{

using ServerData::EPerkId;

void CUserPerksBase::Initialize()
{
    // A derived class that overrides Initialize must still call this one, or neither the play time
    // nor the ad pauses are recorded.
    _eventBus.Subscribe(this, &CUserPerksBase::OnMissionPlayButtonClicked);
    _eventBus.Subscribe(this, &CUserPerksBase::OnAdStarted);
    _eventBus.Subscribe(this, &CUserPerksBase::OnAdStateChanged);
}

CPerk* CUserPerksBase::GetPerkById(EPerkId perkId)
{
    auto found = std::ranges::find_if(_perks, [perkId](const CPerk& perk) { return perk.PerkId() == perkId; });
    return found == _perks.end() ? nullptr : &*found;
}

const CPerk* CUserPerksBase::GetPerkById(EPerkId perkId) const
{
    return const_cast<CUserPerksBase*>(this)->GetPerkById(perkId);
}

std::vector<CPerk> CUserPerksBase::GetActivePerks() const
{
    std::vector<CPerk> active;
    std::ranges::copy_if(_perks, std::back_inserter(active), [](const CPerk& perk) { return perk.IsActive(); });
    return active;
}

double CUserPerksBase::MissionStartTestTime() const
{
    // The stored press is not cleared when a mission ends, so later queries keep testing against
    // it until the next press.
    return _missionStartTime ? *_missionStartTime : CPerk::Now();
}

std::vector<CPerk> CUserPerksBase::GetPerksActivatedBeforeMissionStart() const
{
    const double time = MissionStartTestTime();
    std::vector<CPerk> result;
    std::ranges::copy_if(_perks, std::back_inserter(result), [time](const CPerk& perk) { return perk.WasActive(time); });
    return result;
}

bool CUserPerksBase::WasActiveBeforeMissionStart(EPerkId perkId) const
{
    const CPerk* perk = GetPerkById(perkId);
    return perk && perk->WasActive(MissionStartTestTime());
}

void CUserPerksBase::ActivatePerkCore(EPerkId perkId, float bonusMinutes)
{
    CPerk* perk = GetPerkById(perkId);
    if (!perk)
    {
        return;
    }
    perk->Activate(bonusMinutes);
    SendStatusChangedSignal(perkId, true);
}

void CUserPerksBase::ExtendPerkInMinutes(EPerkId perkId, float minutes)
{
    CPerk* perk = GetPerkById(perkId);
    if (!perk)
    {
        return;
    }
    perk->ExtendActiveUntilTimeInMinutes(minutes);
    SendExtendedSignal({perkId});
}

void CUserPerksBase::DeactivatePerk(EPerkId perkId)
{
    CPerk* perk = GetPerkById(perkId);
    if (!perk)
    {
        return;
    }
    // The remaining time must be read before Deactivate ends the perk. It is in milliseconds:
    // 90,500 gives 90.5 and is reported as 90 seconds, and the upper bound keeps the cast within
    // int.
    const double remaining = perk->GetRemainingTime(CPerk::Now());
    perk->Deactivate();
    // The dialog reports whole seconds; a perk that had already run out reports none rather than a negative count.
    const int seconds = static_cast<int>(std::clamp(remaining / 1000.0, 0.0, 2'000'000'000.0));
    SendStatusChangedSignal(perkId, false);
    SendManuallyDeactivatedSignal(perkId, seconds);
}

void CUserPerksBase::InitializePerks(const CSavedPerksData* data)
{
    // Rebuilding the list invalidates pointers obtained earlier from GetPerkById. Saved perks
    // missing from the configuration are dropped, and configured ones without a record start with
    // an end time of 0.
    _perks.clear();
    for (EPerkId perkId : GetConfiguredPerkIds())
    {
        const CSavedPerk* saved = FindSavedPerkOrDefault(data, perkId);
        _perks.emplace_back(perkId, saved ? saved->ActiveUntilTime : 0.0, GetPerkDurationInMinutes(perkId));
    }
}

const CSavedPerk* CUserPerksBase::FindSavedPerkOrDefault(const CSavedPerksData* data, EPerkId perkId)
{
    if (!data)
    {
        return nullptr;
    }
    auto found = std::ranges::find_if(data->Perks, [perkId](const CSavedPerk& perk) { return perk.PerkId == perkId; });
    return found == data->Perks.end() ? nullptr : &*found;
}

void CUserPerksBase::OnMissionPlayButtonClicked(const CMissionPlayButtonClicked&)
{
    _missionStartTime = CPerk::Now();
}

void CUserPerksBase::OnAdStarted(const CAdStartedSignal&)
{
    _adStartTime = CPerk::Now();
}

void CUserPerksBase::OnAdStateChanged(const CAdStateChangedSignal& signal)
{
    // An ad result without a recorded start would otherwise push every perk a whole epoch into the future.
    if (signal.IsReady || !_adStartTime)
    {
        return;
    }
    // An ad from 10,000 to 40,000 adds 30,000 to each perk. A clock set back meanwhile counts as
    // no pause instead of shortening perks.
    const double pause = std::max(0.0, CPerk::Now() - *_adStartTime);
    // Clearing the start keeps a second result for the same ad from extending the perks again.
    _adStartTime.reset();
    std::vector<EPerkId> ids;
    for (CPerk& perk : _perks)
    {
        perk.ExtendActiveUntilTime(pause);
        ids.push_back(perk.PerkId());
    }
    SendExtendedSignal(std::move(ids));
}

} // namespace Morvik
