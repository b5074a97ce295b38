#pragma once

#include "game/player/perks/UserPerksBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{
class CPerksBaseConfig;
class IBonusValue;
} // namespace ServerData

namespace Morvik
{

class CUserSideJob;
class IRemoteConfig;
class IUnlockConditionManager;
struct CGameModeDeactivatedSignal;
struct CMissionEndSignal;

/// The gameplay perks (silencer, thermal vision, special ammunition, reload speed, magazine size) and the bonus
/// values they bring into a mission.
class CUserPerks final : public CUserPerksBase
{
public:
    using CBonusValues = std::vector<std::shared_ptr<ServerData::IBonusValue>>;

    CUserPerks(IUnlockConditionManager& unlockConditionManager, IRemoteConfig& remoteConfig,
               const ServerData::CPerksBaseConfig& perksConfig, CUserSideJob& sideJob, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    void Setup(const CSavedPerksData* data) { InitializePerks(data); }
    void FirstSetup() { InitializePerks(nullptr); }

    void ActivatePerk(ServerData::EPerkId perkId) override;
    /// Extends a running perk by its own duration; starts a stopped one.
    void ActivateOrExtendPerk(ServerData::EPerkId perkId);
    /// The mission's perk bonuses, fixed at the first call after the play button.
    CBonusValues GetGameplayData();
    void ResetGameplayData() { _gameplaySnapshot.reset(); }
    void LuckyWheelExtendPerkDuration(ServerData::EPerkId perkId);
    /// What a lucky-wheel prize adds to a running perk: the remote duration, else the perk's own extension.
    float LuckyWheelExtendMinutes(ServerData::EPerkId perkId) const;
    void LuckyWheelBonusPerk(ServerData::EPerkId perkId);

    std::vector<ServerData::EPerkId> GetConfiguredPerkIds() const override;
    float GetPerkDurationInMinutes(ServerData::EPerkId perkId) const override;

protected:
    void SendStatusChangedSignal(ServerData::EPerkId perkId, bool activated) override;
    void SendExtendedSignal(std::vector<ServerData::EPerkId> perkIds) override;
    void SendManuallyDeactivatedSignal(ServerData::EPerkId perkId, int timeLeftInSeconds) override;

private:
    void OnMissionEnd(const CMissionEndSignal& signal);
    /// Drops the mission's snapshot when play leaves a mission for anything but another mission.
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    int RemoteDurationMinutes() const;

    IUnlockConditionManager& _unlockConditionManager;
    IRemoteConfig& _remoteConfig;
    const ServerData::CPerksBaseConfig& _perksConfig;
    CUserSideJob& _sideJob;
    std::optional<std::vector<CPerk>> _gameplaySnapshot;
};

} // namespace Morvik
