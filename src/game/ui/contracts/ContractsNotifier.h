#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "game/ui/contracts/ContractNotifyCard.h"
#include "game/ui/contracts/toasts/ContractToastNotifier.h"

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
class CObject;
class CUiParticleEmitter;
} // namespace Platform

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
/// queue, where its turn lasts until it has left the screen: toasts that waited together show one after another and
/// take their turn with the pop-ups. The side-contract toasts go first. Each toast plays a burst
/// of sparks and a highlight sized to the card: wider for a finished contract, whose claim button shows.
class CContractsNotifier final : public CContractToastNotifier
{
public:
    static constexpr int PopUpPriority = 20;

    void Inject(ILazyStartupQueue& lazyStartupQueue, IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager& menuManager,
                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// The sparks' emitter area, in hundreds of units, and the highlight's scale, for a card with or without its claim
    /// button.
    static constexpr Platform::vec3 ClaimableSparksShape{9.2f, 1.8f, 2};
    static constexpr Platform::vec3 SparksShape{7.1f, 1.8f, 2};
    static constexpr Platform::vec3 ClaimableHighlightScale{10.2f, 3.19f, 1};
    static constexpr Platform::vec3 HighlightScale{8.16f, 3.19f, 1};
    static constexpr float SparksShapeUnit = 100;

    int QueuedCount() const { return static_cast<int>(_notifyDataList.size()); }
    bool IsInQueue(const std::string& key) const { return _notifyDataMap.contains(key); }

private:
    void OnContractProgressChanged(const CContractProgressChangedSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnBlacklistStarted(const CBlacklistContractNotificationStartedSignal& signal);
    void OnBlacklistFinished(const CBlacklistContractNotificationFinishedSignal& signal);

    Platform::CTask<> TryShowNextLater();
    void TryShowNext(bool inMenuClosedAction);
    std::shared_ptr<CContractNotifyData> TryGetNextNotify();
    void AddNewNotify(const std::shared_ptr<CContract>& contract, int prevProgress);
    void RemoveNotify(const std::string& key);
    static bool IsBlacklistContract(const CContract& contract);
    void OnAdOver() override;
    Platform::CTask<> PlayNotificationAsync(std::shared_ptr<CContractNotifyData> data);
    void SizeEffects(bool claimable);
    void EndNotification();

    std::vector<float> _triggerProgresses{0.3f, 0.6f, 0.8f};
    Platform::CRef<CContractNotifyCard> _notifyCard;
    float _showTimeDuration = 2;
    Platform::CRef<Platform::CUiParticleEmitter> _particle;
    Platform::CRef<Platform::CUiParticleEmitter> _particleSparks;
    Platform::CRef<Platform::CObject> _particleHighlightRoot;

    std::vector<std::shared_ptr<CContractNotifyData>> _notifyDataList;
    std::map<std::string, std::shared_ptr<CContractNotifyData>> _notifyDataMap;
    std::map<std::string, float> _progressContractMap;
    /// Toasts whose turn came while the side-contract toasts were showing: they show once those are done, rather than
    /// being lost with their marks already counted as shown.
    std::vector<std::shared_ptr<CContractNotifyData>> _heldBack;
    bool _isMenuContractsOpened = false;
    bool _isBlacklistBusy = false;

    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;

    AUTHORED_FIELDS(CContractsNotifier, _triggerProgresses, _notifyCard, _showTimeDuration, _particle, _particleSparks,
                    _particleHighlightRoot)
};

} // namespace Morvik
