#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/perks/Perk.h"

#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
struct CAdStartedSignal;
struct CAdStateChangedSignal;
} // namespace Tessaro

namespace Morvik
{

using Tessaro::CAdStartedSignal;
using Tessaro::CAdStateChangedSignal;
struct CMissionPlayButtonClicked;

/// The timing shared by both perk sets: the perks in configuration order, the snapshot of the press of a mission's
/// play button, and the pause of perk time while an ad plays.
class CUserPerksBase : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CUserPerksBase(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    const std::vector<CPerk>& Perks() const { return _perks; }

    virtual void ActivatePerk(ServerData::EPerkId perkId) = 0;
    virtual std::vector<ServerData::EPerkId> GetConfiguredPerkIds() const = 0;
    virtual float GetPerkDurationInMinutes(ServerData::EPerkId perkId) const = 0;

    CPerk* GetPerkById(ServerData::EPerkId perkId);
    const CPerk* GetPerkById(ServerData::EPerkId perkId) const;
    std::vector<CPerk> GetActivePerks() const;
    /// The perks that were running when a mission's play button was last pressed. Before any press in this run of
    /// the game they are the perks running now: a perk that was never switched on must not count.
    std::vector<CPerk> GetPerksActivatedBeforeMissionStart() const;
    bool WasActiveBeforeMissionStart(ServerData::EPerkId perkId) const;
    void ActivatePerkCore(ServerData::EPerkId perkId, float bonusMinutes);
    void ExtendPerkInMinutes(ServerData::EPerkId perkId, float minutes);
    /// Ends the perk now and reports the whole seconds it had left.
    void DeactivatePerk(ServerData::EPerkId perkId);

protected:
    virtual void SendStatusChangedSignal(ServerData::EPerkId perkId, bool activated) = 0;
    virtual void SendExtendedSignal(std::vector<ServerData::EPerkId> perkIds) = 0;
    virtual void SendManuallyDeactivatedSignal(ServerData::EPerkId perkId, int timeLeftInSeconds) = 0;

    void InitializePerks(const CSavedPerksData* data);
    static const CSavedPerk* FindSavedPerkOrDefault(const CSavedPerksData* data, ServerData::EPerkId perkId);
    /// The time the perks are tested against for the coming or running mission.
    double MissionStartTestTime() const;

    OrvaneEngine::IEventBus& _eventBus;

private:
    void OnMissionPlayButtonClicked(const CMissionPlayButtonClicked& signal);
    void OnAdStarted(const CAdStartedSignal& signal);
    void OnAdStateChanged(const CAdStateChangedSignal& signal);

    std::vector<CPerk> _perks;
    std::optional<double> _missionStartTime;
    std::optional<double> _adStartTime;
};

} // namespace Morvik
