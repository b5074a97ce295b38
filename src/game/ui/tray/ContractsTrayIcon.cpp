/*
 * Shows or hides the contracts' tray icon and keeps its two badges current. Bus signals lead
 * either to Refresh, which redoes visibility and badges, or to RefreshMarkers alone where only the
 * counts can have changed. The badges pull their numbers through callbacks to ClaimableCount and
 * NewContractsCount, and both of these give 0 while IsActive is false. No count is stored, so each
 * refresh reads the user's current state.
 */
#include "game/ui/tray/ContractsTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/EGlobalVariable.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/markers/badges/UiMarker.h"

#include <array>

namespace Morvik
{

using ServerData::EContractType;

REGISTER_COMPONENT(CContractsTrayIcon);

void CContractsTrayIcon::Inject(CUser& user, CConnectionStatusProvider& connectionStatus, OrvaneEngine::IEventBus& eventBus)
{
    _user = &user;
    _connectionStatus = &connectionStatus;
    _eventBus = &eventBus;
}

void CContractsTrayIcon::Initialize()
{
    if (auto* hud = Object().GetComponentInParent<CMainMenuHud>())
    {
        // The marker keeps the callback, not a number, and this class asks it to count again
        // through its Refresh. Both marker points are dereferenced here, so the content must
        // assign them wherever a HUD sits above the icon.
        _importantMarker = &hud->CreateMarker([this] { return ClaimableCount(); }, EMenuMarkerType::Important, *_markerPointImportant,
                                              EMenuMarkerInfoType::Auto);
        _noticeMarker = &hud->CreateMarker([this] { return NewContractsCount(); }, EMenuMarkerType::Notification, *_markerPointNotice,
                                           EMenuMarkerInfoType::Auto);
    }
    else
    {
        Platform::LogWarning("ContractsTrayIcon: no main menu HUD above the icon, so it shows no badges");
    }

    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this,
                                                        [this](const CMainMenuHudTabSwitchedSignal& signal)
                                                        {
                                                            // Switching to any other tab leaves the badges as
                                                            // they are.
                                                            if (signal.OpenedTab == EMainMenuHudTabId::Map)
                                                            {
                                                                RefreshMarkers();
                                                            }
                                                        });
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal&) { Refresh(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { Refresh(); });
    // The lists come from the server after the first connection: the icon shows with them.
    _eventBus->Subscribe<CContractsGeneratedSignal>(*this, [this](const CContractsGeneratedSignal&) { Refresh(); });
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(*this, [this](const CConnectionStatusChangedSignal&) { Refresh(); });
    // Progress can make a contract claimable but has no part in IsActive, so the visibility is
    // left alone.
    _eventBus->Subscribe<CContractProgressChangedSignal>(*this, [this](const CContractProgressChangedSignal&) { RefreshMarkers(); });
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this,
                                                              [this](const OrvaneEngine::CMenuCloseStartSignal&) { RefreshMarkers(); });
    // Paints the first state, since signals sent before the subscriptions were not heard.
    Refresh();
}

bool CContractsTrayIcon::IsActive() const
{
    const auto& contracts = _user->Contracts();
    // Contracts already held keep the icon up when the connection is missing. With none held, it
    // needs an established connection, so an unlocked player who is offline with empty lists sees
    // no icon.
    return contracts.IsActive() && (contracts.HasContracts() || _connectionStatus->ServerConnectionEstablished());
}

void CContractsTrayIcon::Refresh()
{
    RefreshVisibility();
    RefreshMarkers();
}

void CContractsTrayIcon::RefreshVisibility()
{
    // Read once, so the canvas group and the layout can't disagree. The object itself is not
    // deactivated here; the icon is hidden through its canvas group and taken out of the layout.
    const bool shown = IsActive();
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_visual, shown);
    _layoutElement->SetIgnoreLayout(!shown);
}

void CContractsTrayIcon::RefreshMarkers()
{
    // Both markers stay empty when Initialize found no HUD, so each is tested before use.
    if (_importantMarker)
    {
        _importantMarker->Refresh();
    }
    if (_noticeMarker)
    {
        _noticeMarker->Refresh();
    }
}

bool CContractsTrayIcon::IsShown() const
{
    // Tells what was last painted, not what IsActive would say now; the two can differ until the
    // next Refresh.
    return _visual->Alpha() > 0;
}

int CContractsTrayIcon::ClaimableCount() const
{
    // Without this, live event rewards could still be counted while the icon is hidden.
    if (!IsActive())
    {
        return 0;
    }
    int count = 0;
    const auto& contracts = _user->Contracts();
    // Types are listed by hand, so a new contract type is not counted until it is added here.
    for (const EContractType type : std::array{EContractType::Daily, EContractType::Weekly, EContractType::LiveEvent})
    {
        for (const auto& contract : contracts.GetContracts(type))
        {
            count += contract->CanBeClaimed() ? 1 : 0;
        }
    }
    // With 2 daily and 1 weekly contracts claimable and 3 event rewards waiting, the badge gets 3
    // + 3 = 6.
    return count + _user->LiveEvents().GetCountProgressRewardsToClaim();
}

int CContractsTrayIcon::NewContractsCount() const
{
    if (!IsActive())
    {
        return 0;
    }
    // The marker wants a number, so the flag becomes 1 or 0, however many contracts are new. This
    // class only reads the flag; the badge goes out once other code clears it and a refresh
    // follows.
    return _user->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::NewContractsGenerated).BoolValue() ? 1 : 0;
}

} // namespace Morvik
