/*
 * Queues a toast for contract progress and shows it on the main menu when nothing is in the way. A
 * progress signal adds an entry, TryShowNext picks one that is worth showing, and the start-up
 * queue later runs PlayNotificationAsync for it. Entries stay put while a guard refuses, so
 * whatever lifts an obstacle (a menu closing, an ad ending, the main menu loading, the blacklist's
 * toasts finishing) calls TryShowNext again. A toast played to its end also tries the next.
 * Closing the contracts menu drops whatever is pending.
 */
#include "game/ui/contracts/ContractsNotifier.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/contracts/Contract.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

#include <algorithm>
#include <functional>

namespace Morvik
{

using namespace Platform;

namespace ContractsNotifierDetail
{
// How long TryShowNextLater waits after the main menu has loaded, in unscaled time.
constexpr double MainMenuSettleDelay = 0.1;

/// A toast's turn in the start-up queue. It lasts as long as the toast is on screen, so the queue starts nothing over
/// it, neither the next toast nor a pop-up, and a player sees each toast for its whole time.
class CToastStartupAction final : public IStartupAction
{
public:
    CToastStartupAction(std::function<CTask<>()> play, int priority) : _play(std::move(play)), _priority(priority) {}

    bool IsPriorityPresentation() const override { return false; }
    int Priority() const override { return _priority; }
    CTask<> ExecuteAsync() override { return _play(); }

private:
    std::function<CTask<>()> _play;
    int _priority;
};
} // namespace ContractsNotifierDetail

void CContractsNotifier::Inject(ILazyStartupQueue& lazyStartupQueue, IGameModeManager& gameModeManager,
                                OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::ICtsProvider& ctsProvider,
                                OrvaneEngine::IEventBus& eventBus)
{
    // Has to run before Initialize, which subscribes through the event bus handed over here.
    InjectToastServices(gameModeManager, menuManager, ctsProvider, eventBus);
    _lazyStartupQueue = &lazyStartupQueue;
}

void CContractsNotifier::Initialize()
{
    CContractToastNotifier::Initialize();
    _eventBus->Subscribe(this, &CContractsNotifier::OnContractProgressChanged);
    _eventBus->Subscribe(this, &CContractsNotifier::OnMenuOpenStart);
    _eventBus->Subscribe(this, &CContractsNotifier::OnMenuCloseStart);
    _eventBus->Subscribe(this, &CContractsNotifier::OnMenuCloseEnd);
    _eventBus->Subscribe(this, &CContractsNotifier::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CContractsNotifier::OnBlacklistStarted);
    _eventBus->Subscribe(this, &CContractsNotifier::OnBlacklistFinished);
}

bool CContractsNotifier::IsBlacklistContract(const CContract& contract)
{
    // A live-event contract that is not a main one belongs to the blacklist and gets no toast from
    // this notifier; main event contracts pass.
    return contract.Type() == ServerData::EContractType::LiveEvent && !contract.IsMain();
}

void CContractsNotifier::OnContractProgressChanged(const CContractProgressChangedSignal& signal)
{
    if (!signal.Contract || IsBlacklistContract(*signal.Contract))
    {
        return;
    }
    AddNewNotify(signal.Contract, signal.PrevProgress);
    TryShowNext(false);
}

void CContractsNotifier::AddNewNotify(const std::shared_ptr<CContract>& contract, int prevProgress)
{
    const std::string key = contract->GetGuid();
    if (IsInQueue(key))
    {
        // The queued entry keeps its first progress and sees the new one through the shared contract.
        return;
    }
    // One object sits in both containers: the list keeps the order of arrival and the map finds an
    // entry by its contract's GUID. They must be changed together, as IsInQueue and RemoveNotify
    // rely on their agreeing.
    auto data = std::make_shared<CContractNotifyData>(contract, prevProgress);
    _notifyDataList.push_back(data);
    _notifyDataMap.emplace(key, std::move(data));
}

void CContractsNotifier::RemoveNotify(const std::string& key)
{
    const auto found = _notifyDataMap.find(key);
    if (found == _notifyDataMap.end())
    {
        LogError("Contract notify data with GUID {} not found in the list.", key);
        return;
    }
    // The list goes first because found->second is the pointer to look for, and erasing the map
    // entry would destroy it. The comparison is by pointer, so just this entry is taken out.
    std::erase(_notifyDataList, found->second);
    _notifyDataMap.erase(found);
}

// Takes the oldest entry that deserves a toast: one that can be claimed, or one that has reached a
// new mark since its last toast. The chosen entry leaves the queue; the others stay and are judged
// again on the next call, by their progress at that time.
std::shared_ptr<CContractNotifyData> CContractsNotifier::TryGetNextNotify()
{
    // A copy: the walk takes entries out of the list.
    const auto queue = _notifyDataList;
    for (const auto& data : queue)
    {
        const std::string key = data->GetGuid();
        if (data->CanClaim())
        {
            _progressContractMap[key] = 1;
            RemoveNotify(key);
            return data;
        }
        // With a mark at 0.5, a contract last shown at 0.2 and now at 0.6 passes. At 0.7 it does
        // not pass again, because 0.6 was recorded. A jump over two marks gives a single toast.
        const float ratio = data->GetProgressPercent();
        const float shown = _progressContractMap.contains(key) ? _progressContractMap[key] : 0.0f;
        const bool passedMark = std::any_of(_triggerProgresses.begin(), _triggerProgresses.end(),
                                            [ratio, shown](float mark) { return ratio >= mark && shown < mark; });
        if (passedMark)
        {
            _progressContractMap[key] = ratio;
            RemoveNotify(key);
            return data;
        }
    }
    return nullptr;
}

// The guards come before an entry is picked, since picking removes it from the queue and records
// it as shown. A refused call therefore loses nothing.
void CContractsNotifier::TryShowNext(bool inMenuClosedAction)
{
    if ((_notifyDataList.empty() && _heldBack.empty()) || IsAdPlaying() || _isMenuContractsOpened)
    {
        return;
    }
    // At a close end the closing menu still counts, so more than one means another stays open.
    if (inMenuClosedAction && _menuManager->ActiveMenus().size() > 1)
    {
        return;
    }
    if (!IsMainMenu() || _isBlacklistBusy)
    {
        return;
    }
    std::shared_ptr<CContractNotifyData> data;
    // Held-back toasts go first. They have already left the queue with their progress recorded, so
    // TryGetNextNotify would not find them again.
    if (!_heldBack.empty())
    {
        data = _heldBack.front();
        _heldBack.erase(_heldBack.begin());
    }
    else
    {
        data = TryGetNextNotify();
    }
    if (!data)
    {
        return;
    }
    // This only books a turn; the toast may start much later. The lambda shares ownership of the
    // data, which keeps it alive after the queue has let go of it.
    _lazyStartupQueue->AddAction(std::make_unique<ContractsNotifierDetail::CToastStartupAction>(
        [this, data]
        {
            auto toast = PlayNotificationAsync(data);
            toast.OwnedBy(*this);
            return toast;
        },
        PopUpPriority));
}

CTask<> CContractsNotifier::PlayNotificationAsync(std::shared_ptr<CContractNotifyData> data)
{
    // Checked again because the blacklist's toasts may have begun while this one waited its turn.
    // It is set aside, and returning ends the turn so that the start-up queue can move on.
    if (_isBlacklistBusy)
    {
        _heldBack.push_back(std::move(data));
        co_return;
    }
    // There is one card, so a toast still on it must be stopped before the repaint. The token is
    // taken afterwards, so that this cancel does not touch the new toast.
    TryCancelRunningNotification();
    _notifyCard->Repaint(*data);
    const CCancellationToken token = TakeNotificationToken();
    _isShowingCard = true;
    _eventBus->Send(CContractNotificationStartedSignal());
    SizeEffects(data->CanClaim());
    _particle->Play();
    _particleSparks->Play();
    // Declared before the guard, which holds it by reference, so it outlives the guard when the
    // coroutine ends.
    bool completed = false;
    // A toast cut short puts the card away at once; either way the blacklist's toasts may go on.
    CScopeGuard finish(
        [this, &completed]
        {
            // Ended with the notifier, the card may be gone already; the toasts still end.
            if (!completed && IsAlive())
            {
                _notifyCard->HideNow();
            }
            // After a full run the flag is already down and this does nothing, so the finished
            // signal goes out once for each started one.
            EndNotification();
        });
    co_await _notifyCard->PlayShowAnimation().CancelledBy(token);
    co_await HoldCard(_showTimeDuration).CancelledBy(token);
    co_await _notifyCard->PlayHideAnimation().CancelledBy(token);
    completed = true;
    // Lowered before the signal and TryShowNext, so the guard's EndNotification finds nothing left
    // to end.
    _isShowingCard = false;
    _eventBus->Send(CContractNotificationFinishedSignal());
    TryShowNext(false);
}

void CContractsNotifier::SizeEffects(bool claimable)
{
    const vec3 shape = claimable ? ClaimableSparksShape : SparksShape;
    // Only x and y of the shape count here, scaled from shape units to the rect's size.
    _particleSparks->Object().RequireComponent<CRectTransform>().SetSizeDelta(vec2(shape.x, shape.y) * SparksShapeUnit);
    _particleHighlightRoot->Transform().SetLocalScale(claimable ? ClaimableHighlightScale : HighlightScale);
}

void CContractsNotifier::EndNotification()
{
    if (_isShowingCard)
    {
        _isShowingCard = false;
        _eventBus->Send(CContractNotificationFinishedSignal());
    }
}

void CContractsNotifier::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal)
{
    // Any menu that opens cuts the toast short, not just the contracts menu. The toast is not
    // queued again, as its entry left the list when it was picked.
    TryCancelRunningNotification();
    if (static_cast<EMenuId>(signal.MenuId) == EMenuId::ContractsMenu)
    {
        _isMenuContractsOpened = true;
    }
}

void CContractsNotifier::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    if (static_cast<EMenuId>(signal.MenuId) != EMenuId::ContractsMenu)
    {
        return;
    }
    // The player has just seen every contract: nothing pending follows.
    _notifyDataList.clear();
    // The map is emptied along with the list; a key left behind would make AddNewNotify take that
    // contract for queued and drop its later progress.
    _notifyDataMap.clear();
    _heldBack.clear();
    // Lowered at the start of the close, so the TryShowNext at its end is not refused on account
    // of this menu.
    _isMenuContractsOpened = false;
}

void CContractsNotifier::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal&)
{
    TryShowNext(true);
}

void CContractsNotifier::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        // The wait ends early if the provider's token is cancelled, and it is tied to this
        // notifier's lifetime. Nobody awaits it.
        TryShowNextLater().CancelledBy(_ctsProvider->Token()).OwnedBy(*this).Forget();
    }
    else
    {
        TryCancelRunningNotification();
    }
}

CTask<> CContractsNotifier::TryShowNextLater()
{
    co_await DelayUnscaled(ContractsNotifierDetail::MainMenuSettleDelay);
    // The guards are evaluated after the wait, so a menu opened or an ad started in the meantime
    // still counts.
    TryShowNext(false);
}

void CContractsNotifier::OnAdOver()
{
    TryShowNext(false);
}

void CContractsNotifier::OnBlacklistStarted(const CBlacklistContractNotificationStartedSignal&)
{
    // A card already on screen plays on. New picks are refused, and a toast whose turn comes now
    // goes to _heldBack.
    _isBlacklistBusy = true;
}

void CContractsNotifier::OnBlacklistFinished(const CBlacklistContractNotificationFinishedSignal&)
{
    // Lowered first, since TryShowNext refuses while it is up. One held-back toast is booked here,
    // and the end of each toast brings on the next.
    _isBlacklistBusy = false;
    TryShowNext(false);
}

REGISTER_COMPONENT(CContractsNotifier);

} // namespace Morvik
