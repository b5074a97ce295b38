#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/RandomSource.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class CSimpleEnginePool;
class CUiComponentImage;
class IEventBus;
struct CMenuCloseStartSignal;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
class CScrollRect;
} // namespace Platform

namespace ServerData
{
class CPlayModesConfig;
}

namespace Morvik
{

class CCampaignChapter;
class CCampaignPathItem;
class CCampaignPathTarget;
class CCampaignPreviewChapter;
class CChapterVariantProvider;
class CResourceConfigs;
class CInputLock;
class CUser;
class IGameModeManager;
class ILazyStartupQueue;
struct CCampaignLocationChosenSignal;
struct CGameModeLoadedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CMissionEndSignal;
struct COnMissionTypeChangedSignal;

/// A chapter whose path is laid out from a seed of its own.
class CChapterSeed
{
public:
    ServerData::EChapterId Chapter() const { return _chapter; }
    int Seed() const { return _seed; }

private:
    ServerData::EChapterId _chapter = ServerData::EChapterId::None;
    int _seed = 0;

    AUTHORED_FIELDS(CChapterSeed, _chapter, _seed)
};

/// The scrolling campaign map of the map tab: the current chapter's missions stand as points on floors from the
/// bottom up, joined by path pieces that zigzag over four columns, on the location's art, with the target on the
/// current mission. After a won mission it plays the path's completion when the main menu returns.
class CCampaignPathContent final : public Platform::CComponent,
                                   public OrvaneEngine::OrvaneFramework::IConstructable,
                                   public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float FloorHeight = 120;
    static constexpr float FloorOffset = 388;
    static constexpr float StartSizeOffset = 370;
    static constexpr float EndSizeOffset = 380;

    CCampaignPathContent();
    ~CCampaignPathContent() override;

    void Inject(CChapterVariantProvider& chapterVariantProvider, ILazyStartupQueue* lazyStartupQueue,
                const ServerData::CPlayModesConfig& playModesConfig, IGameModeManager& gameModeManager,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::CEventSystem& eventSystem,
                OrvaneEngine::IEventBus& eventBus, CUser& user, const CResourceConfigs& resourceConfigs);
    void Construct() override;
    void Initialize() override;

    void ScrollToMission(const CCampaignPathItem& item, float duration, float delay, std::function<void()> onComplete);
    void ScrollToCurrentMission(float delay, float duration, std::function<void()> onComplete);
    void ScrollToLastBossMission();
    /// Ends a scroll under way at once, at its mission, with what was to follow it.
    void CompleteScroll();
    void RepaintContent();

    /// The floor of a mission: its index times the floor height above the band below the first.
    static float FloorY(int missionIndex, float screenAspect);
    /// Where the content stands to show that floor: the floor below the view's middle, within the content.
    static float ScrollTarget(float itemY, float contentHeight, float viewHeight);
    float GetCurrentChapterHeight() const;
    int GetRandomSeedForChapter(ServerData::EChapterId chapterId) const;

    const CCampaignPathItem* CurrentMission() const { return _currentMission.Get(); }
    const Platform::COrderedMap<int, CCampaignPathItem*>& CurrentChapterMissions() const { return _currentChapterMissions; }
    const std::vector<Platform::CRef<CCampaignPreviewChapter>>& ActivePreviewChapters() const { return _activePreviewChapters; }
    /// Scrolls the view to the preview of that chapter, or to the current mission for the current chapter.
    /// Draws the chapter the switcher chose and looks at it: an earlier chapter's path as it was played, a later one
    /// locked above the chapter being played, and the chapter being played as usual.
    void ShowChapter(ServerData::EChapterId chapterId, float duration);
    /// The chapter whose missions the path draws.
    std::shared_ptr<CCampaignChapter> PathChapter() const;
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }

protected:
    /// The side modes follow the path as it scrolls, and come down below the right edge's column when it would cover them.
    void LateUpdate() override;

private:
    void RepaintCurrentChapter();
    void ApplyLocationArt(ServerData::EMissionLocationId location);
    void ResizeContent();
    float ScreenAspect() const;
    void SetContentY(float y) const;
    void ScrollContentTo(float target, float duration);
    void SetLazyQueuePaused(bool paused) const;
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal);
    void OnLocationChosen(const CCampaignLocationChosenSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void PlayNewMissionAnimation();
    void PlayChapterAnimation();
    void EndAnimation();
    Platform::CTask<> RefreshAfterFrames();
    void PlaceGameModeButtons();
    /// How far the side modes must come down from beside the current mission to stay below the column above them.
    float SideModesLift(float holderY) const;
    /// The defend and duel buttons with their heights above the current mission.
    std::array<std::pair<Platform::CRectTransform*, float>, 2> SideModes() const;
    void RepaintPreviewChapters();
    std::string LocationBackground(ServerData::EMissionLocationId location) const;
    Platform::CTask<> RaiseGameModeButtons();

    Platform::CRef<CCampaignPathItem> _itemTemplate;
    Platform::CRef<Platform::CRectTransform> _viewRectTransform;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _locationBackground;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _locationLogoIcon;
    Platform::CRef<Platform::CScrollRect> _scrollRect;
    Platform::CRef<Platform::CRectTransform> _currentChapterRT;
    Platform::CRef<CCampaignPathTarget> _missionTarget;
    Platform::COptionalRef<Platform::CCanvasGroup> _campaignTitleCG;
    Platform::COptionalRef<Platform::CRectTransform> _campaignModeButton;
    Platform::COptionalRef<Platform::CRectTransform> _grindingModeButton;
    Platform::COptionalRef<Platform::CRectTransform> _duelModeButton;
    /// The column at the map's right edge that the side modes keep below while the path scrolls (the rifles on offer);
    /// only its shown icons count.
    Platform::COptionalRef<Platform::CRectTransform> _sideModesCeiling;
    float _sideModesLift = 0;
    std::vector<Platform::CRef<CCampaignPreviewChapter>> _previewChapters;
    int _countChaptersToPreview = 1;
    int _defaultRandomSeed = 1;
    std::vector<CChapterSeed> _overrideChaptersSeeds;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    Platform::CServiceRef<CChapterVariantProvider> _chapterVariantProvider;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<const ServerData::CPlayModesConfig> _playModesConfig;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _pathsPool;
    std::unique_ptr<CInputLock> _animationLock;
    std::unique_ptr<Platform::CRandomSource> _random;
    std::vector<Platform::CRef<CCampaignPathItem>> _items;
    std::vector<Platform::CRef<CCampaignPreviewChapter>> _activePreviewChapters;
    Platform::COrderedMap<int, CCampaignPathItem*> _currentChapterMissions;
    Platform::CRef<CCampaignPathItem> _lastBossMission;
    Platform::CRef<CCampaignPathItem> _currentMission;
    Platform::CTween _scrollTween;
    Platform::CTween _titleFade;
    bool _isCompletedNewMission = false;
    /// The chapter the switcher chose, or none for the chapter being played.
    ServerData::EChapterId _shownChapter = ServerData::EChapterId::None;
    bool _isCompletedChapter = false;
    bool _isPlayingAnimation = false;
    bool _lockHeld = false;
    int _childrenCount = 0;

    AUTHORED_FIELDS(CCampaignPathContent, _itemTemplate, _viewRectTransform, _rectTransform, _locationBackground, _locationLogoIcon,
                    _scrollRect, _currentChapterRT, _missionTarget, _campaignTitleCG, _campaignModeButton, _grindingModeButton,
                    _duelModeButton, _sideModesCeiling, _previewChapters, _countChaptersToPreview, _defaultRandomSeed,
                    _overrideChaptersSeeds)
};

} // namespace Morvik
