#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/shell/startup/IPresentationGate.h"

namespace OrvaneEngine
{
class IMenuManager;
}

namespace Morvik
{

class CDioramaMenuTrigger;
class CGameModeHudManager;
class CSubscriptionOfferMenuTrigger;
class IGameModeManager;
class ITutorialManager;

/// The main menu's gate for queued pop-ups. The triggers and the tutorial manager are optional: a game without
/// those features has nothing pending from them and no tutorial running.
class CMainMenuPresentationGate final : public IPresentationGate
{
public:
    void Inject(CSubscriptionOfferMenuTrigger* subscriptionOfferTrigger, CGameModeHudManager& gameModeHudManager,
                CDioramaMenuTrigger* dioramaMenuTrigger, IGameModeManager& gameModeManager, ITutorialManager* tutorialManager,
                OrvaneEngine::IMenuManager& menuManager);

    bool IsPriorityPopupPending() const override;
    bool CanPresentPriority() const override;
    bool CanPresentSecondary() const override;

private:
    Platform::CServiceRef<CSubscriptionOfferMenuTrigger> _subscriptionOfferTrigger;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<CDioramaMenuTrigger> _dioramaMenuTrigger;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
};

} // namespace Morvik
