#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/chestroom/ChestRoomBestPrize.h"
#include "game/ui/chestroom/ChestRoomChestsManager.h"
#include "game/ui/chestroom/ChestRoomFooterManager.h"
#include "game/ui/chestroom/ChestRoomMenuAnimation.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace OrvaneEngine
{
struct CMenuCloseEndSignal;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CChestRoomChest;
class CChestRoomSession;
class CUser;

/// The chest room: a visit that spends the collected keys on chests one at a time, offers more keys for adverts when
/// they run out, and hands the last chest's best prize to the claim-prize screen. It decides what shows when and
/// when the visit spends, rolls and books; the rules are the visit's. Every wait runs on unscaled time, as the room
/// opens over the frozen mission result.
class CChestRoomMenu final : public CMorvikMenu<CChestRoomMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user);

    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;
    EInputLockLayer InputLockLayer() const override;
    EMenuId MenuId() const override { return EMenuId::ChestRoomMenu; }
    /// The back key would forfeit keys still to spend or a prize not yet claimed: it only leaves from the advert
    /// offer and the final step.
    bool CanBeClosedByEscape() override;

    const CChestRoomSession* Session() const { return _session.get(); }
    bool IsBestPrizeClaimPending() const { return _pendingBestPrizeClaim; }
    int RunningTopBarClaimCount() const { return _runningTopBarClaimCount; }
    bool IsTopBarShown() const { return _isTopBarShown; }
    bool IsIdlePulseRunning() const { return _idlePulseCts != nullptr; }
    CChestRoomChestsManager& ChestsManager() const { return *_chestsManager; }
    CChestRoomFooterManager& FooterManager() const { return *_footerManager; }

    void OnChestClicked(const Platform::CRef<CChestRoomChest>& chest);
    void OnAdKeysGained(int keys);
    void OnMissOutClicked();
    void OnContinueClicked();

protected:
    void OnDestroy() override;

private:
    void OnMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void RepaintFooter();
    void OpenCurrencyChest(const Platform::CRef<CChestRoomChest>& chest);
    void OpenBestPrizeChest(const Platform::CRef<CChestRoomChest>& chest);
    Platform::CTask<> RevealAndClaim(std::shared_ptr<CChestRoomSession> session, Platform::CRef<CChestRoomChest> chest,
                                     std::shared_ptr<ServerData::IValueEntity> reward);
    Platform::CTask<> RevealBestPrize(Platform::CRef<CChestRoomChest> chest, std::shared_ptr<ServerData::IValueEntity> prize);
    Platform::CTask<> PlayKeysDepletedSequence(std::shared_ptr<CChestRoomSession> session, Platform::CRef<CChestRoomChest> chest,
                                               std::shared_ptr<ServerData::IValueEntity> reward);
    Platform::CTask<> ShowTopBarForClaim();
    void RestartIdlePulse();
    void StopIdlePulse();
    Platform::CTask<> RunIdlePulse(Platform::CCancellationToken token);
    void CloseVisit();

    Platform::CRef<CChestRoomMenuAnimation> _menuAnimation;
    Platform::CRef<CChestRoomChestsManager> _chestsManager;
    Platform::CRef<CChestRoomFooterManager> _footerManager;
    Platform::CRef<CChestRoomBestPrize> _bestPrize;
    float _topBarHideDelay = 2.0f;
    float _idlePulseInactivityDelay = 2.0f;
    float _nextSequenceStartDelay = 0.0f;

    std::unique_ptr<Platform::CCancellationSource> _idlePulseCts;
    int _runningTopBarClaimCount = 0;
    bool _pendingBestPrizeClaim = false;
    /// Shared with the reveals still running, which book their rewards even after the room has closed.
    std::shared_ptr<CChestRoomSession> _session;
    bool _isTopBarShown = false;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CChestRoomMenu, CMorvikMenuCore, _menuAnimation, _chestsManager, _footerManager, _bestPrize, _topBarHideDelay,
                           _idlePulseInactivityDelay, _nextSequenceStartDelay)
};

} // namespace Morvik
