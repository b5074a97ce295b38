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

struct CFakeEventRefreshSignal;
class CConnectionStatusProvider;
class CHeadshot2LeaderboardAnimator;
class CHeadshotRewardsLeaderboardPanel;
class CMonoPanel;
class ITutorialManager;

/// The second headshot event menu's leaderboard: the ranked list with the player's row flying to its new rank, or the
/// no-connection panel offline. While a tutorial runs at the opening, the list waits for the explanation to close. The
/// event's end, met while the list shows, lays it out again on the final standings the prize is paid from.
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
    void OnEventRefresh(const CFakeEventRefreshSignal& signal);

    Platform::CRef<CMonoPanel> _noWifiPanel;
    Platform::CRef<CHeadshotRewardsLeaderboardPanel> _leaderboardPanel;
    Platform::CRef<CHeadshot2LeaderboardAnimator> _animator;

    Platform::CServiceRef<const CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isWaitingForFinishResults = false;
    /// From the menu's opening to the start of its closing.
    bool _isMenuOpen = false;

    AUTHORED_FIELDS(CHeadshotEvent2MenuLeaderboardManager, _noWifiPanel, _leaderboardPanel, _animator)
};

} // namespace Morvik
