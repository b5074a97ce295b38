/*
 * Declares the store's perk set, which adds unlocking, mission bonuses and a store marker to the
 * shared perk timing. Setup or FirstSetup must run before the queries mean anything, since the
 * perk list is empty until then, and Initialize connects the event handlers.
 */
#pragma once

#include "game/player/perks/UserPerksBase.h"

#include <memory>
#include <vector>

namespace ServerData
{
class CShopPerksBaseConfig;
class IBonusValue;
} // namespace ServerData

namespace Morvik
{

class IUnlockConditionManager;
struct CMissionStartSignal;

/// The perks bought in the store: extra mission cash and extra boss gold while they run.
class CUserShopPerks final : public CUserPerksBase
{
public:
    using CBonusValues = std::vector<std::shared_ptr<ServerData::IBonusValue>>;

    // The references are kept, not copied, so the arguments must outlive this object.
    CUserShopPerks(IUnlockConditionManager& unlockConditionManager, const ServerData::CShopPerksBaseConfig& shopPerksConfig,
                   OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    void Setup(const CSavedPerksData* data) { InitializePerks(data); }
    void FirstSetup() { InitializePerks(nullptr); }

    // Store perks pass no bonus minutes.
    void ActivatePerk(ServerData::EPerkId perkId) override { ActivatePerkCore(perkId, 0.0f); }
    void LuckyWheelExtendPerkDuration(ServerData::EPerkId perkId);
    CBonusValues GetGameplayData() const;
    bool CanShowStoreTabMarker() const;
    void MarkShopSectionSeen() { _shopSectionSeen = true; }
    float GetMissionCashBonusPercent() const;
    int GetMissionGoldBonus() const;
    float GetActiveBonusValue(ServerData::EPerkId perkId) const;

    std::vector<ServerData::EPerkId> GetConfiguredPerkIds() const override;
    float GetPerkDurationInMinutes(ServerData::EPerkId perkId) const override;

protected:
    void SendStatusChangedSignal(ServerData::EPerkId perkId, bool activated) override;
    void SendExtendedSignal(std::vector<ServerData::EPerkId> perkIds) override;
    void SendManuallyDeactivatedSignal(ServerData::EPerkId perkId, int timeLeftInSeconds) override;

private:
    // A new mission lets the marker appear again, even if the player saw the section before.
    void OnMissionStart(const CMissionStartSignal&) { _shopSectionSeen = false; }
    bool IsUnlocked() const;

    IUnlockConditionManager& _unlockConditionManager;
    const ServerData::CShopPerksBaseConfig& _shopPerksConfig;
    // Starts false with each new object, so the section counts as unseen until MarkShopSectionSeen
    // is called.
    bool _shopSectionSeen = false;
};

} // namespace Morvik
