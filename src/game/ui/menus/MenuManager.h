#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/MenuManager.h"
#include "game/ui/menus/IDialogMenuManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Morvik
{

class CGameModeHudManager;
class CGamePlayMode;
class IGameModeManager;
class IRemoteConfig;
struct CCloseMenuSignal;
struct CMissionEndSignal;
struct COpenMenuSignal;
struct COpenClaimPrizeSignal;
struct COpenPopUpOfferMenuSignal;
struct COpenContractsMenuSignal;
struct CTryOpenGoldenPackMenuSignal;
struct CSetTutorialCommentatorSignal;
struct CSetTutorialShootHelperSignal;
enum class EMissionFailedType : int;
enum class EMissionResultType : int;

/// The game's one way to open and close its menus: it turns the bus's open, close and data-carrying signals into
/// commands of the engine's menu manager, handing each menu its data right before it starts to open, and opens the
/// dialog menu for the dialog queue.
class CMenuManager final : public OrvaneEngine::CMenuManager,
                           public IDialogMenuManager,
                           public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The HUD manager is optional: without it the routes that need the main menu's HUD give up.
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& orvaneInstantiator, OrvaneEngine::IBundleManager& bundleManager,
                OrvaneEngine::ICtsProvider& ctsProvider, CGameModeHudManager* gameModeHudManager, IGameModeManager& gameModeManager,
                IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    /// Subscribes the routes.
    void Initialize() override;

    void OpenDialogMenu(std::shared_ptr<const IDialogSignal> signal) override;
    bool IsMenuActive(EMenuId id) const override;
    using OrvaneEngine::CMenuManager::IsMenuActive;

    /// Opens one menu of id `id` with a set-up on its class; the set-up runs right before it starts to open.
    /// A menu that cannot be made (no reference, a template of another class) is logged, so that the signal that
    /// asked for it still reaches its other subscribers.
    template <class T>
    void OpenMenuWith(EMenuId id, std::function<void(T&)> setUp)
    {
        Route(id, [&] { OpenMenu<T>(static_cast<std::int32_t>(id), std::move(setUp)); });
    }
    void OpenMenu(EMenuId id)
    {
        Route(id, [&] { OrvaneEngine::CMenuManager::OpenMenu(static_cast<std::int32_t>(id)); });
    }
    void CloseMenu(EMenuId id) { OrvaneEngine::CMenuManager::CloseMenu(static_cast<std::int32_t>(id)); }
    using OrvaneEngine::CMenuManager::CloseMenu;
    using OrvaneEngine::CMenuManager::OpenMenu;

private:
    void Route(EMenuId id, const std::function<void()>& route);
    void OnGameModeDeactivated();
    void OnSetTutorialCommentator(const CSetTutorialCommentatorSignal& signal);
    void OnSetTutorialShootHelper(const CSetTutorialShootHelperSignal& signal);
    void OnOpenContractsMenu(const COpenContractsMenuSignal& signal);
    void OnOpenClaimPrize(const COpenClaimPrizeSignal& signal);
    void OnOpenPopUpOffer(const COpenPopUpOfferMenuSignal& signal);
    void OpenEditorTriggerOverlay(const std::string& triggerName);
    void OnTryOpenGoldenPackMenu(const CTryOpenGoldenPackMenuSignal& signal);
    Platform::CTask<> CheckClaimPrizeOpened();
    void OnOpenMenu(const COpenMenuSignal& signal);
    void OnCloseMenu(const CCloseMenuSignal& signal);
    void CloseAllMenus();
    void OnMissionEnd(const CMissionEndSignal& signal);
    Platform::CTask<> OpenResultAfterInterstitial(std::shared_ptr<CGamePlayMode> gamePlayMode, EMissionResultType resultType,
                                                  EMissionFailedType failedType);
    void OpenMissionResult(const CGamePlayMode& gamePlayMode, EMissionResultType resultType, EMissionFailedType failedType);

    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
};

} // namespace Morvik
