#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/contracts/ContractNotifyCard.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IMenuManager;
struct CMenuCloseEndSignal;
struct CMenuCloseStartSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Platform
{
class CCancellationSource;
}

namespace Tessaro
{
struct CAdFailedSignal;
struct CAdStartedSignal;
struct CAdSucceededSignal;
} // namespace Tessaro

namespace Morvik
{

class CContract;
class IGameModeManager;
class ILazyStartupQueue;
struct CBlacklistContractNotificationFinishedSignal;
struct CBlacklistContractNotificationStartedSignal;
struct CContractProgressChangedSignal;
struct CGameModeLoadedSignal;

/// Toasts daily, weekly and live-event main contracts on the main menu as they pass a progress mark or become
/// claimable. It collects changes at any time, also in missions, and hands each toast to the main menu's start-up
/// queue, so toasts take their turn with the pop-ups; the blacklist's own toasts go first.
// PENDING: the sparks and highlight that play with each toast come with the contracts menu.
class CContractsNotifier final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 20;

    ~CContractsNotifier() override;

    void Inject(ILazyStartupQueue& lazyStartupQueue, IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager& menuManager,
                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    int QueuedCount() const { return static_cast<int>(_notifyDataList.size()); }
    bool IsInQueue(const std::string& key) const { return _notifyDataMap.contains(key); }

private:
    void OnContractProgressChanged(const CContractProgressChangedSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnAdStarted(const Tessaro::CAdStartedSignal& signal);
    void OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal);
    void OnAdFailed(const Tessaro::CAdFailedSignal& signal);
    void OnBlacklistStarted(const CBlacklistContractNotificationStartedSignal& signal);
    void OnBlacklistFinished(const CBlacklistContractNotificationFinishedSignal& signal);

    Platform::CTask<> TryShowNextLater();
    void TryShowNext(bool inMenuClosedAction);
    std::shared_ptr<CContractNotifyData> TryGetNextNotify();
    void AddNewNotify(const std::shared_ptr<CContract>& contract, int prevProgress);
    void RemoveNotify(const std::string& key);
    static bool IsBlacklistContract(const CContract& contract);
    void TryCancelRunningNotification();
    Platform::CTask<> PlayNotificationAsync(std::shared_ptr<CContractNotifyData> data);
    Platform::CTask<> HoldCard();
    void EndNotification();

    std::vector<float> _triggerProgresses{0.3f, 0.6f, 0.8f};
    Platform::CRef<CContractNotifyCard> _notifyCard;
    float _showTimeDuration = 2;

    std::vector<std::shared_ptr<CContractNotifyData>> _notifyDataList;
    std::map<std::string, std::shared_ptr<CContractNotifyData>> _notifyDataMap;
    std::map<std::string, float> _progressContractMap;
    std::unique_ptr<Platform::CCancellationSource> _cancellationTokenSource;
    bool _isMenuContractsOpened = false;
    bool _isBlacklistBusy = false;
    bool _isShowingCard = false;
    bool _isAdPlaying = false;

    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CContractsNotifier, _triggerProgresses, _notifyCard, _showTimeDuration)
};

} // namespace Morvik
