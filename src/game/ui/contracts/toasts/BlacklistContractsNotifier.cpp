/*
 * Queues completed side contracts and plays their toasts one by one, on the main menu's card or
 * the mission's. A completion enters the queue once by its GUID, and TryShowNext then decides
 * whether the head may play now. When something blocks it the head stays queued, and the handlers
 * for menus, adverts, tutorials, loaded modes and the standard toasts try again once the block may
 * have lifted. A started signal goes out when the idle queue gets its first entry, and a finished
 * one when the queue is empty and no card plays.
 */
#include "game/ui/contracts/toasts/BlacklistContractsNotifier.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Cancellation.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/contracts/Contract.h"

#include <cstdint>

namespace Morvik
{

using namespace Platform;

void CBlacklistContractsNotifier::Inject(IGameModeManager& gameModeManager, ITutorialManager& tutorialManager,
                                         OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::ICtsProvider& ctsProvider,
                                         OrvaneEngine::IEventBus& eventBus)
{
    InjectToastServices(gameModeManager, menuManager, ctsProvider, eventBus);
    _tutorialManager = &tutorialManager;
}

void CBlacklistContractsNotifier::Initialize()
{
    LogDebug("[BL] CBlacklistContractsNotifier.Initialize");
    CContractToastNotifier::Initialize();
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnContractCompleted);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnStandardStarted);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnStandardFinished);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnMenuOpenStart);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnMenuCloseEnd);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnMissionEnd);
    _eventBus->Subscribe(this, &CBlacklistContractsNotifier::OnTutorialCompleted);
}

void CBlacklistContractsNotifier::OnContractCompleted(const CBlacklistContractCompletedSignal& signal)
{
    if (!signal.Contract)
    {
        return;
    }
    const auto& contract = *signal.Contract;
    LogDebug("[BL] OnContractCompleted id={0} type={1} isMain={2}", EnumName(contract.Id()), EnumName(contract.Type()), contract.IsMain());
    const std::string key = contract.GetGuid();
    // Keys are not taken out of _notifiedGuids, so a repeated completion of the same contract is
    // dropped even after its card has played or been cut short.
    if (_notifiedGuids.contains(key) || _notifyDataMap.contains(key))
    {
        return;
    }
    _notifiedGuids.insert(key);
    // Taken before the push, since the queue is not empty afterwards. With two completions in a
    // row the first sends the started signal; the second finds the queue filled or a card playing
    // and does not.
    const bool wasIdle = _notifyDataList.empty() && !_isShowingCard;
    auto data = std::make_shared<CBlacklistContractNotifyData>(signal.Contract, signal.IsRealtime);
    _notifyDataList.push_back(data);
    _notifyDataMap.emplace(key, std::move(data));
    if (wasIdle)
    {
        _eventBus->Send(CBlacklistContractNotificationStartedSignal());
    }
    TryShowNext();
}

bool CBlacklistContractsNotifier::IsQuietMainMenu() const
{
    return IsMainMenu() && !_menuManager->IsActive();
}

void CBlacklistContractsNotifier::TryShowNext()
{
    LogDebug("[BL] TryShowNext queue={0} showing={1} ad={2} standard={3}", _notifyDataList.size(), _isShowingCard, IsAdPlaying(),
             _isStandardBusy);
    if (_isShowingCard || _notifyDataList.empty())
    {
        return;
    }
    if (IsAdPlaying())
    {
        LogDebug("[BL] blocked: ad");
        return;
    }
    if (_tutorialManager->IsRunning())
    {
        LogDebug("[BL] blocked: tutorial");
        return;
    }
    // A copy of the pointer, not a reference: the erase below would leave a reference dangling,
    // and the head's GUID is still read after it.
    const auto head = _notifyDataList.front();
    const bool eventMenuOpen = _menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::BlacklistEventMenu));
    // Watching an ad completes a contract while the menu that offered it is open; its card shows over that menu.
    const bool isAdCard = head->ContractId() == ServerData::EContractId::WatchAdsXTimes && !eventMenuOpen;
    const bool mainMenu = IsMainMenu();
    if (!mainMenu && isAdCard)
    {
        LogDebug("[BL] blocked: ad card waiting for main menu");
        return;
    }
    // An ad card passes an open menu here and skips the quiet-menu test below too. While the event
    // menu is open the same contract counts as an ordinary one and waits like the rest.
    if (mainMenu && _menuManager->IsActive() && !isAdCard)
    {
        LogDebug("[BL] blocked: menu open");
        return;
    }
    if (_isStandardBusy)
    {
        LogDebug("[BL] blocked: standard busy");
        return;
    }
    // A realtime card may pass here during a mission; once EndRealtime has run, it needs the main
    // menu with no menu open.
    if (!head->IsRealtime() && !isAdCard && !IsQuietMainMenu())
    {
        LogDebug("[BL] blocked: batch card waiting for quiet main menu");
        return;
    }
    LogDebug("[BL] proceeding to show card");
    _notifyDataList.erase(_notifyDataList.begin());
    _notifyDataMap.erase(head->GetGuid());
    PlayNotificationAsync(head).OwnedBy(*this).Forget();
}

CTask<> CBlacklistContractsNotifier::PlayNotificationAsync(std::shared_ptr<CBlacklistContractNotifyData> data)
{
    TryCancelRunningNotification();
    // Read once, so that card, touch setting and hold time agree even if the mode changes while
    // the toast plays.
    const bool mainMenu = IsMainMenu();
    CBlacklistContractNotifyCard& card = mainMenu ? *_mainMenuCard : *_gameplayCard;
    card.Repaint(*data);
    card.ApplyModeInteractivity(mainMenu);
    const CCancellationToken token = TakeNotificationToken();
    _isShowingCard = true;
    bool completed = false;
    const CRef<CBlacklistContractNotifyCard> shown = card;
    // A card cut short is put away at once; the queue waits for its next trigger.
    CScopeGuard finish(
        [this, shown, &completed]
        {
            if (completed || !IsAlive())
            {
                return;
            }
            _isShowingCard = false;
            if (shown)
            {
                shown->HideNow();
            }
            PublishFinishedIfIdle();
        });
    co_await card.PlayShowAnimation(token).CancelledBy(token);
    co_await HoldCard(mainMenu ? _showTimeDuration : _gameplayShowTimeDuration).CancelledBy(token);
    co_await card.PlayHideAnimation(token).CancelledBy(token);
    completed = true;
    // Must be cleared before the two calls below: both look at it, and with it set no finished
    // signal would go out and no next card would start.
    _isShowingCard = false;
    PublishFinishedIfIdle();
    TryShowNext();
}

void CBlacklistContractsNotifier::PublishFinishedIfIdle()
{
    // Between two queued cards nothing is sent: the end of the first finds the second still in the
    // queue, and the signal follows after the second.
    if (_notifyDataList.empty() && !_isShowingCard)
    {
        _eventBus->Send(CBlacklistContractNotificationFinishedSignal());
    }
}

void CBlacklistContractsNotifier::OnStandardStarted(const CContractNotificationStartedSignal&)
{
    _isStandardBusy = true;
}

void CBlacklistContractsNotifier::OnStandardFinished(const CContractNotificationFinishedSignal&)
{
    _isStandardBusy = false;
    TryShowNext();
}

void CBlacklistContractsNotifier::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal&)
{
    // Over a mission an opening menu leaves the card alone.
    if (IsMainMenu())
    {
        TryCancelRunningNotification();
    }
}

void CBlacklistContractsNotifier::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal&)
{
    TryShowNext();
}

void CBlacklistContractsNotifier::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    TryShowNext();
}

void CBlacklistContractsNotifier::OnMissionEnd(const CMissionEndSignal&)
{
    // The result screen stands over the mission's card, so a card still waiting would pass unseen under it.
    for (const auto& data : _notifyDataList)
    {
        // The list and the map share these objects. A card already playing has left the list and
        // is not touched.
        data->EndRealtime();
    }
}

void CBlacklistContractsNotifier::OnTutorialCompleted(const CTutorialCompletedSignal&)
{
    TryShowNext();
}

void CBlacklistContractsNotifier::OnAdBegan()
{
    TryCancelRunningNotification();
}

void CBlacklistContractsNotifier::OnAdOver()
{
    TryShowNext();
}

REGISTER_COMPONENT(CBlacklistContractsNotifier);

} // namespace Morvik
