#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/contracts/toasts/BlacklistContractNotifyCard.h"
#include "game/ui/contracts/toasts/ContractToastNotifier.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IMenuManager;
struct CMenuCloseEndSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class IGameModeManager;
class ITutorialManager;
struct CBlacklistContractCompletedSignal;
struct CContractNotificationFinishedSignal;
struct CContractNotificationStartedSignal;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;
struct CTutorialCompletedSignal;

/// Toasts each live event's side contract once, when it is completed: over the mission at once when the mission still
/// runs, and otherwise on a quiet main menu. One card plays at a time, and the contract toasts hold back from the
/// first waiting completion until these are all shown.
class CBlacklistContractsNotifier final : public CContractToastNotifier
{
public:
    void Inject(IGameModeManager& gameModeManager, ITutorialManager& tutorialManager, OrvaneEngine::IMenuManager& menuManager,
                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    int QueuedCount() const { return static_cast<int>(_notifyDataList.size()); }

private:
    void OnContractCompleted(const CBlacklistContractCompletedSignal& signal);
    void OnStandardStarted(const CContractNotificationStartedSignal& signal);
    void OnStandardFinished(const CContractNotificationFinishedSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnTutorialCompleted(const CTutorialCompletedSignal& signal);
    void OnAdBegan() override;
    void OnAdOver() override;

    void TryShowNext();
    bool IsQuietMainMenu() const;
    Platform::CTask<> PlayNotificationAsync(std::shared_ptr<CBlacklistContractNotifyData> data);
    void PublishFinishedIfIdle();

    Platform::CRef<CBlacklistContractNotifyCard> _mainMenuCard;
    Platform::CRef<CBlacklistContractNotifyCard> _gameplayCard;
    float _gameplayShowTimeDuration = 2.5f;
    float _showTimeDuration = 2.5f;

    std::vector<std::shared_ptr<CBlacklistContractNotifyData>> _notifyDataList;
    std::map<std::string, std::shared_ptr<CBlacklistContractNotifyData>> _notifyDataMap;
    /// Every contract ever queued: a contract is toasted once while the game runs.
    std::set<std::string> _notifiedGuids;
    bool _isStandardBusy = false;

    Platform::CServiceRef<ITutorialManager> _tutorialManager;

    AUTHORED_FIELDS(CBlacklistContractsNotifier, _mainMenuCard, _gameplayCard, _gameplayShowTimeDuration, _showTimeDuration)
};

} // namespace Morvik
