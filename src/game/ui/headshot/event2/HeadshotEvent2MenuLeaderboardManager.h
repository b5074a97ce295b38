#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"

namespace OrvaneEngine
{
class IEventBus;
struct CMenuCloseStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CHeadshot2LeaderboardAnimator;
class CHeadshotRewardsLeaderboardPanel;
class CMonoPanel;
class ITutorialManager;

/// The second headshot event menu's leaderboard: the ranked list with the player's row flying to its new rank, or the
/// no-connection panel offline. While a tutorial runs at the opening, the list waits for the explanation to close.
class CHeadshotEvent2MenuLeaderboardManager final : public Platform::CComponent,
                                                    public OrvaneEngine::IMenuOpenStart,
                                                    public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The tutorials are optional: a scene without them never holds the list back.
    void Inject(const CConnectionStatusProvider& connectionStatus, ITutorialManager* tutorialManager, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void OnMenuOpenStart() override;

    void Refresh();
    void RefreshLeaderboardPanel(bool online);
    void RefreshNoWifiPanel(bool online);
    /// The list's own row of the player shows again once its copy has landed.
    void OnScrollAnimationComplete();

    bool IsWaitingForFinishResults() const { return _isWaitingForFinishResults; }

private:
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);

    Platform::CRef<CMonoPanel> _noWifiPanel;
    Platform::CRef<CHeadshotRewardsLeaderboardPanel> _leaderboardPanel;
    Platform::CRef<CHeadshot2LeaderboardAnimator> _animator;

    Platform::CServiceRef<const CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isWaitingForFinishResults = false;

    AUTHORED_FIELDS(CHeadshotEvent2MenuLeaderboardManager, _noWifiPanel, _leaderboardPanel, _animator)
};

} // namespace Morvik
