#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CCampaign;
class CUser;
class IGameModeManager;
class ILazyStartupQueue;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;

/// Notices the win of a chapter's last campaign mission and, once the main menu is back, queues the chapter-cleared
/// announcement among the main menu's start-up pop-ups. The last chapter of the campaign and a pending choice of the
/// next location are announced elsewhere.
class CChapterClearedHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopupPriority = 0;

    /// Without a start-up queue (a screen test) the announcement goes out at once.
    void Inject(ILazyStartupQueue* lazyStartupQueue, IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    bool IsWaitingForExecute() const { return _isWaitingForExecute; }

private:
    void MissionEnd(const CMissionEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void ShowChapterClearedMenu();

    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    CCampaign* _campaign = nullptr;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    bool _isWaitingForExecute = false;
    int _chapterTier = 0;
};

/// Whether a won mission was the last campaign mission of its chapter (and not the campaign's very last): the
/// chapter's content tier, or none.
std::optional<int> ClearedChapterTier(const CMissionEndSignal& signal, const IGameModeManager& gameModeManager, CCampaign& campaign);

} // namespace Morvik
