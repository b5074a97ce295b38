/*
 * Joins the league table's list, rewards, name and rank pictures in one panel that callers drive
 * through SetVisible and RepaintListView. Inject supplies the service references and has to run
 * before Initialize and before the first show, which both read them. The tween handles and the
 * shown flag link SetVisible with an animation still under way.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/ViewContent.h"

#include <vector>

namespace Platform
{
// Forward declarations are enough for the references, pointers and parameters below; code that
// uses the objects includes the full headers.
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class ICtsProvider;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CLeaguesConfigBase;
}

namespace Morvik
{

class CLeagueLeaderboardViewList;
class CResourceConfigs;
class CRewardsPanel;
class CUserGlobalVariables;
class CUserLeagues;

/// The league tab's table panel: the league's name and rank pictures, what promotion pays, and the table itself.
class CLeagueLeaderboardPanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserGlobalVariables& globalVariables, const CResourceConfigs& resourceConfigs,
                const ServerData::CLeaguesConfigBase& leaguesConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                const CUserLeagues& userLeagues, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus);
    // Sets the world rank picture once, as it depends on the configured ranks and not on the
    // player.
    void Initialize() override;

    /// Shown: the name, pictures, rewards and table are repainted and the panel grows in; hidden: it stops at once.
    void SetVisible(bool isVisible) override;
    // Redraws the table alone; name, pictures and rewards stay as the last show painted them.
    void RepaintListView();
    // Passed on from the list as a bare pointer that the caller does not own.
    Platform::CRectTransform* GetPlayerCardTransform() const;
    CLeagueLeaderboardViewList& ViewList() const;

private:
    void PlayShowAnimation();
    // Its clean-up writes to this panel, which therefore has to be alive when the task ends.
    Platform::CTask<> ShowAsync(Platform::CCancellationToken token);
    void RepaintPlayerRewards();
    void RepaintRankNameText();
    void RepaintRankImages();
    void KillShowTweens();

    Platform::CRef<CRewardsPanel> _playerRewardsPanel;
    Platform::CRef<Platform::CCanvasGroup> _playerRewardsGroup;
    // This and the world rank picture may be absent and are checked before use; the plain
    // references are used unchecked and must be set.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _rankBannerImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _worldRankImage;
    // Each of these gets the same icon, that of the player's current league.
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> _rankImages;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rankNameText;
    Platform::CRef<CLeagueLeaderboardViewList> _viewList;
    // The show animation scales this content, while the fade works on the panel's own canvas
    // group.
    SViewContent _leaderboardContent;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CLeaguesConfigBase> _leaguesConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<const CUserLeagues> _userLeagues;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Both handles are kept so that a hide or a new show can stop the running animation.
    Platform::CTween _scaleTween;
    Platform::CTween _fadeTween;
    // What SetVisible was last asked for. It can be true while the base panel is still hidden, as
    // at the start of the animation.
    bool _isShown = false;

    AUTHORED_FIELDS_EXTEND(CLeagueLeaderboardPanel, CMonoPanel, _playerRewardsPanel, _playerRewardsGroup, _rankBannerImage, _worldRankImage,
                           _rankImages, _rankNameText, _viewList, _leaderboardContent)
};

} // namespace Morvik
