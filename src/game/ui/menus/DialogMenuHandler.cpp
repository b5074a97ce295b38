#include "game/ui/menus/DialogMenuHandler.h"

#include "engine/events/EventBus.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/menus/IDialogMenuManager.h"

namespace Morvik
{

using namespace OrvaneEngine;

CDialogMenuHandler::CDialogMenuHandler(IDialogMenuManager& dialogMenuManager, IMenuManager& menuManager, IEventBus& eventBus)
    : _dialogMenuManager(dialogMenuManager), _menuManager(menuManager), _eventBus(eventBus)
{
}

template <class TSignal>
void CDialogMenuHandler::Subscribe(void (CDialogMenuHandler::*handler)(const TSignal&))
{
    _eventBus.Subscribe<TSignal>(*this, [this, handler](const TSignal& signal) { (this->*handler)(signal); });
}

void CDialogMenuHandler::Initialize()
{
    _eventBus.Subscribe<CGameModeActivatedSignal>(*this,
                                                  [this](const CGameModeActivatedSignal&)
                                                  {
                                                      _canShow = true;
                                                      TryShowDialog(false);
                                                  });
    _eventBus.Subscribe<CGameModeDeactivatedSignal>(*this, [this](const CGameModeDeactivatedSignal&) { _canShow = false; });
    _eventBus.Subscribe(this, &CDialogMenuHandler::OnMenuClose);
    _eventBus.Subscribe(this, &CDialogMenuHandler::OnDialogLeftUnanswered);
    Subscribe(&CDialogMenuHandler::OpenAtOnce<CNoInternetConnectionDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CWeaponMissionNeededDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CWeaponMissionReadyDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CRecommendedUpgradeDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CEnergyRunningLowDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CConfirmPurchaseDialogSignal>);
    Subscribe(&CDialogMenuHandler::QueueAndForce<CBundleDownloadFailedSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CSendUsFeedbackDialogSignal>);
    Subscribe(&CDialogMenuHandler::OpenAtOnce<CBadGameVersionDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CUserMigrationDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CServerErrorDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CAccountDeletionDialogSignal>);
    Subscribe(&CDialogMenuHandler::OpenAtOnce<CAttPrePromptDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CNewGamePlusWelcomeDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CCrossPromoEnlistmentBonusDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CCrossPromoContractCompletedDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CUnclaimedPurchaseDialogSignal>);
    Subscribe(&CDialogMenuHandler::Queue<CDisablePerkDialogSignal>);
    // A dialog that closes itself asks for the close while the dialog menu is still active; the next one is tried
    // again once the menu has finished closing and left the active list.
    _menuManager.MenuCloseEnd().Subscribe(*this,
                                          [this](IMenu* menu)
                                          {
                                              if (menu && menu->Id() == static_cast<std::int32_t>(EMenuId::DialogMenu))
                                              {
                                                  OnDialogMenuClosed();
                                              }
                                          });
}

void CDialogMenuHandler::TryShowDialog(bool force)
{
    // A dialog pushed aside before its answer comes first, in any mode and while loading too: its sender waits.
    if (!_unansweredDialogs.empty() && !_dialogMenuManager.IsMenuActive(EMenuId::DialogMenu))
    {
        std::shared_ptr<const IDialogSignal> next = std::move(_unansweredDialogs.front());
        _unansweredDialogs.pop_front();
        Open(std::move(next));
        return;
    }
    if (_dialogQueue.empty())
    {
        return;
    }
    if (!force && (!_canShow || _dialogMenuManager.IsMenuActive(EMenuId::DialogMenu)))
    {
        return;
    }
    std::shared_ptr<const IDialogSignal> next = std::move(_dialogQueue.front());
    _dialogQueue.pop_front();
    Open(std::move(next));
}

void CDialogMenuHandler::Open(std::shared_ptr<const IDialogSignal> signal)
{
    // Over a dialog that is showing, the menu closes and opens again with this one: that close is not the end of
    // a dialog, and must not pull the next one from the queue over it.
    if (_dialogMenuManager.IsMenuActive(EMenuId::DialogMenu))
    {
        _replacing = true;
    }
    _dialogMenuManager.OpenDialogMenu(std::move(signal));
}

void CDialogMenuHandler::OnMenuClose(const CCloseMenuSignal& signal)
{
    if (signal.MenuId == EMenuId::DialogMenu)
    {
        TryShowDialog(false);
    }
}

void CDialogMenuHandler::OnDialogLeftUnanswered(const CDialogLeftUnansweredSignal& signal)
{
    // Heard while the dialog menu closes: the dialog comes back once the menu has finished closing.
    if (signal.Dialog)
    {
        _unansweredDialogs.push_back(signal.Dialog);
    }
}

void CDialogMenuHandler::OnDialogMenuClosed()
{
    if (_replacing)
    {
        _replacing = false;
        return;
    }
    TryShowDialog(false);
}

template <class TSignal>
void CDialogMenuHandler::Queue(const TSignal& signal)
{
    _dialogQueue.push_back(std::make_shared<TSignal>(signal));
    TryShowDialog(false);
}

template <class TSignal>
void CDialogMenuHandler::QueueAndForce(const TSignal& signal)
{
    // At the head, not the tail: the loader waits on this answer, and the queue does not move while it loads.
    _dialogQueue.push_front(std::make_shared<TSignal>(signal));
    TryShowDialog(true);
}

template <class TSignal>
void CDialogMenuHandler::OpenAtOnce(const TSignal& signal)
{
    if constexpr (std::is_same_v<TSignal, CBadGameVersionDialogSignal>)
    {
        // None (0): the server saw nothing wrong with the version, so there is nothing to say. Compared by value,
        // as the response's header brings the whole wire catalogue with it.
        if (static_cast<int>(signal.BadGameVersionResponse) == 0)
        {
            return;
        }
    }
    Open(std::make_shared<TSignal>(signal));
}

} // namespace Morvik
