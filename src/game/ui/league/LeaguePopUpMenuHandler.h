#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/popups/MainMenuPopUpHandler.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

class CUser;
class IGameModeManager;
class ILazyStartupQueue;
class IRemoteConfig;
class IStartupAction;
class ITutorialManager;
class IUnlockConditionManager;
struct CEntityChangedSignal;
struct CGameModeLoadedSignal;

/// Offers the league screens by themselves on the main menu: the promoted menu after a promotion the player has not
/// claimed yet, and otherwise the league table when the remote frequency rule says the player climbed far enough.
/// The promoted menu itself books the promotion as seen when its rewards are claimed, so a promotion left unclaimed
/// (the game quit, the menu closed by the back key) is offered again at the next chance.
class CLeaguePopUpMenuHandler final : public CMainMenuPopUpHandler
{
public:
    enum class EPopUpFrequencyVariant : int
    {
        Baseline = 0,
        AnyOvertake = 1,
        TenOvertakes = 2,
    };

    static constexpr int PopUpPriority = 1;
    static constexpr int TenOvertakesRequiredPlayers = 10;
    static constexpr int AnyOvertakeRequiredPlayers = 1;

    void Inject(IUnlockConditionManager& unlockConditionManager, ILazyStartupQueue& lazyStartupQueue, ITutorialManager& tutorialManager,
                IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    EPopUpFrequencyVariant GetFrequencyVariant() const;
    /// A promoted menu is queued or on screen: no second one is queued meanwhile.
    bool IsPromotedMenuOffered() const { return _isPromotedMenuOffered; }

private:
    void OnEntityChanged(const CEntityChangedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    Platform::CTask<> TryShowRankUpNextFrame();

    void TryShowPopUp(bool onlyRankUp);
    bool CanShowPopUp() const;
    int GetOvertakenPlayersCount() const;
    static int GetRequiredOvertakenPlayers(EPopUpFrequencyVariant variant);
    bool CanOpenNow() const;
    std::unique_ptr<IStartupAction> OpenPopUpMenu();
    std::unique_ptr<IStartupAction> OpenPromotedMenu(ServerData::ELeagueRankId previous, ServerData::ELeagueRankId current);

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<CUser> _user;
    bool _isStartupPopUpPending = false;
    bool _isPromotedMenuPending = false;
    bool _isFirstTimePopUpShown = false;
    bool _isPromotedMenuOffered = false;
};

} // namespace Morvik
