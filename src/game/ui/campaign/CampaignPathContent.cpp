/*
 * Builds and scrolls the campaign map: a column of mission items for one chapter, with previews of
 * later chapters stacked above it and the mode buttons placed around the current mission. A
 * repaint runs in a fixed order, items, previews, content size, scroll, because each step measures
 * what the one before it left. Mission results are noted in flags when a mission ends and played
 * as animations when the main menu has loaded. During an animation an input lock is held and the
 * start-up queue is paused, and the ways out of it have to release both. The arrows' chapter
 * choice changes what is drawn and where the view goes, not the campaign's progress.
 */
#include "game/ui/campaign/CampaignPathContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/MenuSignals.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModesConfig.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/campaign/CampaignPathItem.h"
#include "game/ui/campaign/CampaignPathTarget.h"
#include "game/ui/campaign/CampaignPreviewChapter.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;

REGISTER_COMPONENT(CCampaignPathContent);

CCampaignPathContent::CCampaignPathContent() = default;

CCampaignPathContent::~CCampaignPathContent()
{
    // The lock object is owned here but registered with the event system, so it must be taken out
    // before it is destroyed. The event system may already be gone, and the lock may not be
    // registered at the time.
    if (auto* eventSystem = _eventSystem.Get(); eventSystem && _lockHeld && _animationLock)
    {
        eventSystem->RemoveInputLocker(*_animationLock);
    }
}

void CCampaignPathContent::Inject(CChapterVariantProvider& chapterVariantProvider, ILazyStartupQueue* lazyStartupQueue,
                                  const ServerData::CPlayModesConfig& playModesConfig, IGameModeManager& gameModeManager,
                                  OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::CEventSystem& eventSystem,
                                  OrvaneEngine::IEventBus& eventBus, CUser& user, const CResourceConfigs& resourceConfigs)
{
    _resourceConfigs = &resourceConfigs;
    _chapterVariantProvider = &chapterVariantProvider;
    // May be null, in which case pausing the queue does nothing.
    _lazyStartupQueue = lazyStartupQueue;
    _playModesConfig = &playModesConfig;
    _gameModeManager = &gameModeManager;
    _instantiator = &instantiator;
    _eventSystem = eventSystem;
    _eventBus = &eventBus;
    _user = &user;
}

void CCampaignPathContent::Construct()
{
    // Counted before Initialize creates the pool that uses this object as its parent. The number
    // is the first sibling index for path items, so counting later would shift them.
    _childrenCount = static_cast<int>(_rectTransform->Object().ChildCount());
}

void CCampaignPathContent::Initialize()
{
    // Created once and reused; _lockHeld tells whether it is currently registered.
    _animationLock = std::make_unique<CInputLock>("CCampaignPathContentAnimation", EInputLockLayer::FullscreenOverlay, true);
    _pathsPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _itemTemplate.Get(), CRef<CObject>(_rectTransform->Object()));
    _eventBus->Subscribe(this, &CCampaignPathContent::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CCampaignPathContent::OnMissionEnd);
    _eventBus->Subscribe(this, &CCampaignPathContent::OnTabSwitched);
    _eventBus->Subscribe(this, &CCampaignPathContent::OnMissionTypeChanged);
    _eventBus->Subscribe(this, &CCampaignPathContent::OnLocationChosen);
    _eventBus->Subscribe(this, &CCampaignPathContent::OnMenuCloseStart);
    const float width = _rectTransform->Rect().Size.x;
    for (const auto& preview : _previewChapters)
    {
        // Previews must be initialized before RepaintContent at the end of this method, which lays
        // them out and reads their heights.
        preview->Initialize(*_scrollRect, width);
        preview->SetActive(false);
    }
    // Scales up on wide content and never below 1: a width of 1500 gives 1.5, a width of 800 gives
    // 1.
    const float scale = std::max(1.0f, width / 1000.0f);
    _currentChapterRT->Object().Transform().SetLocalScale(vec3(scale, scale, 1));
    RepaintContent();
}

float CCampaignPathContent::FloorY(int missionIndex, float screenAspect)
{
    // The start margin grows with the height-to-width ratio of the screen. With a ratio of 2,
    // mission 0 stands at StartSizeOffset and mission 3 at three floors above that.
    return static_cast<float>(missionIndex) * FloorHeight + screenAspect * 0.5f * StartSizeOffset;
}

// Turns an item's height into the content's anchored y, which is zero at the bottom of the map and
// negative further up. With content 3000 high and a view of 1200 the result stays between -1800
// and 0.
float CCampaignPathContent::ScrollTarget(float itemY, float contentHeight, float viewHeight)
{
    const float y = std::fabs(itemY) - FloorOffset;
    // Content shorter than the view would give a negative limit, and std::clamp is undefined when
    // its upper bound is below the lower one.
    const float limit = std::max(0.0f, contentHeight - viewHeight);
    return -std::clamp(y, 0.0f, limit);
}

float CCampaignPathContent::ScreenAspect() const
{
    // The whole screen's proportions: the outermost rectangle is the root canvas.
    CRectTransform* root = &*_rectTransform;
    while (auto* parent = root->ParentRect())
    {
        root = parent;
    }
    const vec2 size = root->Rect().Size;
    // Height over width, so 1080 by 1920 gives about 1.78. The fallback serves a canvas that has
    // no width yet and avoids a division by zero.
    return size.x > 0 ? size.y / size.x : 16.0f / 9.0f;
}

int CCampaignPathContent::GetRandomSeedForChapter(ServerData::EChapterId chapterId) const
{
    // The first entry for the chapter wins; chapters without one share the default seed.
    for (const auto& entry : _overrideChaptersSeeds)
    {
        if (entry.Chapter() == chapterId)
        {
            return entry.Seed();
        }
    }
    return _defaultRandomSeed;
}

float CCampaignPathContent::GetCurrentChapterHeight() const
{
    // Counts the items on the map, so it is correct only after RepaintCurrentChapter. With no
    // items the two margins remain.
    return static_cast<float>(_items.size()) * FloorHeight + StartSizeOffset + EndSizeOffset;
}

// The order matters: the previews start at the height the items give, the content size adds the
// previews, and the scroll limit comes from the content size.
void CCampaignPathContent::RepaintContent()
{
    RepaintCurrentChapter();
    RepaintPreviewChapters();
    ResizeContent();
    if (_currentMission)
    {
        ScrollToMission(*_currentMission, 0, 0, nullptr);
    }
    RefreshAfterFrames().OwnedBy(*this).Forget();
}

CTask<> CCampaignPathContent::RefreshAfterFrames()
{
    // The layout settles over a few frames before anything measures what is seen.
    co_await Frames(3);
}

void CCampaignPathContent::RepaintCurrentChapter()
{
    // Items go back to the pool before the list is cleared, as the list is the record of which
    // ones are in use.
    for (const auto& item : _items)
    {
        if (auto* pooled = item->Object().GetComponent<OrvaneEngine::CPooledObject>())
        {
            _pathsPool->Return(*pooled);
        }
    }
    _items.clear();
    // These point at items just returned to the pool, so they are dropped before the early return
    // below can leave them behind.
    _currentChapterMissions.Clear();
    _currentMission = nullptr;
    _lastBossMission = nullptr;
    auto chapter = PathChapter();
    if (!chapter)
    {
        return;
    }
    // A new generator from the chapter's seed on each repaint, so the items start from the same
    // random sequence whenever this chapter is drawn.
    _random = std::make_unique<CRandomSource>(static_cast<std::uint64_t>(GetRandomSeedForChapter(chapter->Id())));
    ApplyLocationArt(chapter->LocationId());
    const float aspect = ScreenAspect();
    CCampaignPathItem* previous = nullptr;
    for (const auto& mission : chapter->GetCampaignMissions())
    {
        auto& item = _pathsPool->Get<CCampaignPathItem>();
        item.SetMission(mission);
        item.SetFloorPosition(FloorY(mission->Index(), aspect));
        // The items share one generator, so what each draws from it depends on the order of this
        // loop.
        item.SetRandom(*_random);
        // Null for the first mission, which has nothing below it to join.
        item.DrawJoin(previous);
        if (previous)
        {
            previous->SetPoster(nullptr, &item);
        }
        if (mission->Type() == EMissionType::Bosses)
        {
            _lastBossMission = &item;
        }
        // If several missions are unlocked and unfinished, the last one in the list becomes the
        // current one. A finished chapter has none, and the code that uses the pointer allows for
        // that.
        if (mission->IsUnlocked() && !mission->IsComplete())
        {
            _currentMission = &item;
        }
        // Keys are the index plus one, so the first mission is stored under 1.
        // PlayNewMissionAnimation finds the mission below the current one in this map.
        _currentChapterMissions.Insert(mission->Index() + 1, &item);
        _items.push_back(&item);
        previous = &item;
    }
    // Lower missions draw over higher ones, so a path piece never covers the point below it.
    const int count = static_cast<int>(_items.size());
    for (int i = 0; i < count; ++i)
    {
        // Walks from the highest mission down. With five fixed children and three items, item 2
        // gets index 5, item 1 gets 6 and item 0 gets 7, on top.
        _items[static_cast<std::size_t>(count - 1 - i)]->SetSiblingIndex(_childrenCount + i);
    }
    // Done after the loop, since it is not known before the end which boss mission is the last.
    if (_lastBossMission)
    {
        _lastBossMission->MarkAsLastBossMission();
    }
    if (_currentMission)
    {
        _missionTarget->SetTarget(*_currentMission);
        _missionTarget->Play();
    }
    else
    {
        _missionTarget->Stop();
    }
    // The modes play the chapter being played: they stand on its map only.
    const bool playedChapter = chapter == _user->PlayModes().GetCampaign().GetLastUnlockedChapter();
    for (auto* button : {_campaignModeButton.Get(), _grindingModeButton.Get(), _duelModeButton.Get()})
    {
        if (button)
        {
            button->Object().SetActive(playedChapter);
        }
    }
    PlaceGameModeButtons();
    // Deferred by a frame, and owned by this component so the coroutine does not outlive it.
    RaiseGameModeButtons().OwnedBy(*this).Forget();
}

// Chooses the chapter drawn as a full path; null when none is unlocked. With chapter 4 being
// played, choosing 2 draws 2, while choosing 6 still draws 4 and leaves 6 to
// RepaintPreviewChapters.
std::shared_ptr<CCampaignChapter> CCampaignPathContent::PathChapter() const
{
    auto& campaign = _user->PlayModes().GetCampaign();
    auto played = campaign.GetLastUnlockedChapter();
    auto shown = _shownChapter == ServerData::EChapterId::None ? nullptr : campaign.GetChapter(_shownChapter);
    // An earlier chapter is drawn as it was played; a later one stands locked above the chapter being played.
    if (shown && played && shown->IsUnlocked() && shown->Tier() < played->Tier())
    {
        return shown;
    }
    return played;
}

void CCampaignPathContent::ShowChapter(ServerData::EChapterId chapterId, float duration)
{
    // An animation moves the same content and relies on the current items, so the arrows have no
    // effect on the map until it ends.
    if (_isPlayingAnimation)
    {
        return;
    }
    auto played = _user->PlayModes().GetCampaign().GetLastUnlockedChapter();
    // The played chapter is stored as None rather than by its id, so the map goes on following the
    // player when the next chapter becomes the played one.
    _shownChapter = played && played->Id() == chapterId ? ServerData::EChapterId::None : chapterId;
    RepaintCurrentChapter();
    RepaintPreviewChapters();
    ResizeContent();
    // Stops what is left of a drag, which would work against the scroll that follows.
    _scrollRect->StopMovement();
    if (_shownChapter == ServerData::EChapterId::None && _currentMission)
    {
        ScrollToMission(*_currentMission, duration, 0, nullptr);
        return;
    }
    // Previews exist only while the played chapter's path is drawn, so an earlier chapter finds
    // this list empty and goes on to the last case.
    if (!_activePreviewChapters.empty())
    {
        // The lower part of the chapter ahead, where its first missions will stand.
        const auto& preview = _activePreviewChapters.front();
        const float y = preview->RectTransform().AnchoredPosition().y + preview->GetHeight() * 0.5f;
        ScrollContentTo(ScrollTarget(y, _rectTransform->Rect().Size.y, _viewRectTransform->Rect().Size.y), duration);
        return;
    }
    if (!_items.empty())
    {
        // A chapter played before, seen from its end, where it was won.
        ScrollToMission(*_items.back(), duration, 0, nullptr);
    }
}

void CCampaignPathContent::ScrollContentTo(float target, float duration)
{
    // Stops the scroll in progress, so quick steps through the chapters start from where the view
    // has got to.
    _scrollTween.Kill();
    _scrollTween = TweenFloat(*this, _rectTransform->AnchoredPosition().y, target, duration, [this](float at) { SetContentY(at); })
                       .SetEase(EEase::InOutSine)
                       .SetUnscaled();
}

namespace CampaignPathContentDetail
{

/// The lowest edge of what an object's shown children draw, if any is shown.
std::optional<float> LowestShownEdge(const CObject& object)
{
    std::optional<float> lowest;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        const CObject& child = object.Child(i);
        if (!child.ActiveSelf())
        {
            continue;
        }
        if (const auto* rect = child.GetComponent<CRectTransform>())
        {
            const float bottom = rect->WorldRect().Min.y;
            lowest = lowest ? std::min(*lowest, bottom) : bottom;
        }
        if (const auto inner = LowestShownEdge(child))
        {
            lowest = lowest ? std::min(*lowest, *inner) : *inner;
        }
    }
    return lowest;
}

// The gap kept between the column's lowest icon and the side modes' top.
constexpr float SideModesCeilingGap = 16;

} // namespace CampaignPathContentDetail

// The lift depends on where the current mission is on screen and on what the column shows, and
// both can change without a repaint. The half-unit threshold avoids placing the buttons again for
// tiny differences.
void CCampaignPathContent::LateUpdate()
{
    if (_currentMission &&
        std::fabs(SideModesLift(_currentMission->MissionTargetTagHolder().Object().Transform().Position().y) - _sideModesLift) > 0.5f)
    {
        PlaceGameModeButtons();
    }
}

void CCampaignPathContent::PlaceGameModeButtons()
{
    // Without a current mission there is nothing to place them by, so the buttons stay where they
    // are.
    if (!_currentMission)
    {
        return;
    }
    const vec3 holder = _currentMission->MissionTargetTagHolder().Object().Transform().Position();
    if (auto* campaign = _campaignModeButton.Get())
    {
        campaign->Object().Transform().SetPosition(vec3(holder.x, holder.y - 46, 0));
    }
    // The other modes keep the map's right side, the left being the tray's, and follow the current mission's
    // height: the duel beside it, the defend mission above the duel; scrolled up under the column at the right edge,
    // they stop below it.
    _sideModesLift = SideModesLift(holder.y);
    for (const auto& [button, height] : SideModes())
    {
        if (button)
        {
            const vec3 at = button->Object().Transform().Position();
            // The same lift is taken off both buttons, which keeps them 200 apart. Their x is left
            // as authored.
            button->Object().Transform().SetPosition(vec3(at.x, holder.y + height - _sideModesLift, 0));
        }
    }
}

// How far the side buttons must come down to stay clear of the column. It is worked out from the
// holder's height rather than the buttons' present positions, so an earlier lift does not feed
// into the next one.
float CCampaignPathContent::SideModesLift(float holderY) const
{
    auto* ceiling = _sideModesCeiling.Get();
    const auto bottom = ceiling ? CampaignPathContentDetail::LowestShownEdge(ceiling->Object()) : std::nullopt;
    // No column, or one with nothing shown, puts no limit on the buttons.
    if (!bottom)
    {
        return 0;
    }
    std::optional<float> top;
    for (const auto& [button, height] : SideModes())
    {
        // Defend waits unseen until its tutorial has begun; it then stands in nobody's way.
        const auto* group = button ? button->Object().GetComponent<CCanvasGroup>() : nullptr;
        if (button && button->Object().ActiveInHierarchy() && (!group || group->Alpha() > 0))
        {
            // Takes the button's position as its middle. With the holder at 500 and a button 60
            // high at offset 84, the top is 500 + 84 + 30 = 614.
            const float buttonTop = holderY + height + button->WorldRect().Height() * 0.5f;
            top = top ? std::max(*top, buttonTop) : buttonTop;
        }
    }
    // Zero while the highest top is below the limit. For a top of 614 and a column ending at 600,
    // the limit is 584 and the lift 30.
    return top ? std::max(0.0f, *top - (*bottom - CampaignPathContentDetail::SideModesCeilingGap)) : 0.0f;
}

std::array<std::pair<CRectTransform*, float>, 2> CCampaignPathContent::SideModes() const
{
    // Offsets from the current mission's holder: one button above it, one below. Either pointer
    // may be null, so callers test it.
    return {{{_grindingModeButton.Get(), 84.0f}, {_duelModeButton.Get(), -116.0f}}};
}

CTask<> CCampaignPathContent::RaiseGameModeButtons()
{
    co_await NextFrame();
    // Above the path, its items and the preview chapters.
    const int base = _childrenCount + static_cast<int>(_items.size()) + static_cast<int>(_previewChapters.size());
    const std::pair<CRectTransform*, int> order[] = {
        {_duelModeButton.Get(), 2}, {_campaignModeButton.Get(), 3}, {_grindingModeButton.Get(), 4}};
    // Goes from the lowest index to the highest, leaving the grinding button in front, then the
    // campaign button, then the duel button.
    for (const auto& [button, offset] : order)
    {
        if (button)
        {
            button->Object().SetSiblingIndex(base + offset);
        }
    }
}

void CCampaignPathContent::ApplyLocationArt(ServerData::EMissionLocationId location)
{
    const auto* art = _resourceConfigs->MissionLocations.Find(location);
    if (!art)
    {
        // A location without art leaves the present background and logo as they are.
        return;
    }
    auto& sprites = CUiSystem::Current().Sprites();
    _locationBackground->SetSprite(sprites.Find(art->Background));
    if (auto* logo = _locationLogoIcon.Get(); logo && !art->Logo.empty())
    {
        logo->SetSprite(sprites.Find(art->Logo));
    }
}

void CCampaignPathContent::ResizeContent()
{
    const float height = GetCurrentChapterHeight();
    auto& background = _locationBackground->RectTransform();
    // The background covers the chapter drawn as a path, while the content below also covers the
    // previews. A chapter of 2000 with two previews of 900 makes the content 3800 high.
    background.SetSizeDelta({background.SizeDelta().x, height});
    float total = height;
    for (const auto& preview : _activePreviewChapters)
    {
        total += preview->GetHeight();
    }
    _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, total});
}

void CCampaignPathContent::RepaintPreviewChapters()
{
    // Hidden before the tests below, so an early return leaves no stale preview on the map.
    for (const auto& preview : _previewChapters)
    {
        preview->SetActive(false);
    }
    _activePreviewChapters.clear();
    auto& campaign = _user->PlayModes().GetCampaign();
    const auto* campaignConfig = _playModesConfig->GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
    auto chapter = campaign.GetLastUnlockedChapter();
    // Previews continue upwards from the chapter being played. They make no sense above an earlier
    // chapter, and are also left out while the order of locations is incomplete.
    if (!campaignConfig || !chapter || campaign.IsLocationOrderIncomplete() || PathChapter() != chapter)
    {
        return;
    }
    // A later chapter chosen with the arrows stands first above the chapter being played.
    int firstTier = chapter->Tier() + 1;
    if (auto shown = _shownChapter == ServerData::EChapterId::None ? nullptr : campaign.GetChapter(_shownChapter);
        shown && shown->Tier() > chapter->Tier())
    {
        firstTier = shown->Tier();
    }
    float startY = GetCurrentChapterHeight();
    // Bounded by the number of authored previews as well as by the setting, since the loop indexes
    // that list.
    const int count = std::min(_countChaptersToPreview, static_cast<int>(_previewChapters.size()));
    for (int i = 0; i < count; ++i)
    {
        const auto* config = campaignConfig->TryGetChapterByTier(firstTier + i);
        // Tiers are taken without gaps, so the first missing one is the end of the campaign.
        // Playing tier 3 of 5 with three previews allowed shows 4 and 5.
        if (!config)
        {
            break;
        }
        auto& preview = *_previewChapters[static_cast<std::size_t>(i)];
        preview.SetChapter(config, LocationBackground(_chapterVariantProvider->GetMissionsConfig(*config).LocationId()));
        preview.Repaint(startY);
        preview.SetActive(true);
        _activePreviewChapters.push_back(&preview);
        // The next preview starts where this one ends.
        startY += preview.GetHeight();
    }
}

std::string CCampaignPathContent::LocationBackground(ServerData::EMissionLocationId location) const
{
    const auto* art = _resourceConfigs->MissionLocations.Find(location);
    return art ? art->Background : std::string();
}

void CCampaignPathContent::SetContentY(float y) const
{
    _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, y});
}

void CCampaignPathContent::ScrollToMission(const CCampaignPathItem& item, float duration, float delay, std::function<void()> onComplete)
{
    // Uses the content's present height, so ResizeContent has to run before this after a repaint.
    const float target = ScrollTarget(item.PositionY(), _rectTransform->Rect().Size.y, _viewRectTransform->Rect().Size.y);
    _scrollRect->StopMovement();
    _scrollTween.Kill();
    // An immediate jump ignores the delay and calls onComplete before returning, so the caller
    // must be ready for the callback during the call.
    if (duration <= 0)
    {
        SetContentY(target);
        if (onComplete)
        {
            onComplete();
        }
        return;
    }
    _scrollTween = TweenFloat(*this, _rectTransform->AnchoredPosition().y, target, duration, [this](float y) { SetContentY(y); })
                       .SetDelay(delay)
                       .SetEase(EEase::InOutSine)
                       .SetUnscaled()
                       .OnComplete(
                           [onComplete = std::move(onComplete)]
                           {
                               if (onComplete)
                               {
                                   onComplete();
                               }
                           });
}

// Takes the delay before the duration, the reverse of ScrollToMission. With no current mission
// onComplete is still called, so a caller waiting for it is not left hanging.
void CCampaignPathContent::ScrollToCurrentMission(float delay, float duration, std::function<void()> onComplete)
{
    if (_currentMission)
    {
        ScrollToMission(*_currentMission, duration, delay, std::move(onComplete));
    }
    else if (onComplete)
    {
        onComplete();
    }
}

void CCampaignPathContent::CompleteScroll()
{
    _scrollTween.Complete();
}

void CCampaignPathContent::ScrollToLastBossMission()
{
    if (_lastBossMission)
    {
        ScrollToMission(*_lastBossMission, 0, 0, nullptr);
    }
}

// Holds back start-up pop-ups while the map has something to play. OnMissionEnd pauses the queue,
// and the two Play methods are responsible for resuming it, also when there is nothing to show.
void CCampaignPathContent::SetLazyQueuePaused(bool paused) const
{
    if (_lazyStartupQueue)
    {
        _lazyStartupQueue->SetPaused(paused);
    }
}

void CCampaignPathContent::OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal)
{
    if (_isPlayingAnimation)
    {
        return;
    }
    // Brings an earlier fade to its end before the alpha is read, so the new fade starts from a
    // settled value instead of one caught halfway.
    _titleFade.Complete();
    auto* title = _campaignTitleCG.Get();
    const float from = title ? title->Alpha() : 0.0f;
    if (signal.IsCampaignMission)
    {
        _missionTarget->Play();
        if (_currentMission)
        {
            _currentMission->Select();
        }
    }
    else
    {
        _missionTarget->Stop();
        if (_currentMission)
        {
            _currentMission->Unselect();
        }
    }
    if (title)
    {
        // The title is for the modes other than the campaign: it fades out when a campaign mission
        // is selected and in otherwise.
        _titleFade = TweenFade(*title, from, signal.IsCampaignMission ? 0.0f : 1.0f, 0.2f).SetUnscaled();
    }
}

void CCampaignPathContent::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // Opening the map jumps straight to the current mission, unless an animation is already moving
    // the view.
    if (signal.OpenedTab == EMainMenuHudTabId::Map && !_isPlayingAnimation)
    {
        ScrollToCurrentMission(0, 0, nullptr);
    }
}

void CCampaignPathContent::OnLocationChosen(const CCampaignLocationChosenSignal&)
{
    RepaintContent();
}

void CCampaignPathContent::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ChapterCleared) && _isPlayingAnimation)
    {
        // The state is cleared before the repaint, because RepaintContent empties this list and
        // may give the same preview to another chapter.
        if (!_activePreviewChapters.empty())
        {
            _activePreviewChapters.front()->ClearAnimationState();
        }
        RepaintContent();
        // Ends the chapter animation, which does not reset _isPlayingAnimation by itself, and
        // releases the lock if it is still held.
        EndAnimation();
    }
}

// Decides which animation the next main menu should play. It only leaves a flag and pauses the
// queue, since the map is not repainted until OnGameModeLoaded. Failed missions and types other
// than normal and boss leave the map as it was.
void CCampaignPathContent::OnMissionEnd(const CMissionEndSignal& signal)
{
    if (signal.ResultType != EMissionResultType::Success)
    {
        return;
    }
    const auto* mode = _gameModeManager->CurrentGameModeData().get();
    const auto* gameplay = dynamic_cast<const CGamePlayMode*>(mode);
    if (!gameplay)
    {
        return;
    }
    const auto& missionConfig = gameplay->MissionConfig();
    if (missionConfig.Type() != EMissionType::Normal && missionConfig.Type() != EMissionType::Bosses)
    {
        return;
    }
    const auto* campaignConfig = _playModesConfig->GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
    // The first mission teaches the game; its tutorial leads on to the map without the path's celebration.
    if (campaignConfig && &campaignConfig->GetTutorialMission(_chapterVariantProvider->GetVariant()) == &missionConfig)
    {
        return;
    }
    const auto& chapterConfig = gameplay->ChapterConfig();
    const auto* lastMission = _chapterVariantProvider->GetMissionsConfig(chapterConfig).GetLastMission();
    // Type and index must both match for the mission to count as the chapter's last.
    const bool isLast = lastMission && lastMission->Type() == missionConfig.Type() && lastMission->Index() == missionConfig.Index();
    auto& campaign = _user->PlayModes().GetCampaign();
    if (isLast)
    {
        const int chapters = campaignConfig ? static_cast<int>(campaignConfig->Chapters().size()) : 0;
        // No chapter ahead can be shown after the last tier, for example tier 5 of 5, or while the
        // next location is still to be chosen. Returning here also leaves the queue running, so
        // its pop-ups can open.
        if (chapterConfig.Tier() == chapters || campaign.IsLocationChoicePending())
        {
            return;
        }
        SetLazyQueuePaused(true);
        // PlayChapterAnimation does not repaint and scrolls on from the present position, so that
        // position is set here.
        ScrollToCurrentMission(0, 0, nullptr);
        _isCompletedChapter = true;
        return;
    }
    SetLazyQueuePaused(true);
    _isCompletedNewMission = true;
}

void CCampaignPathContent::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        return;
    }
    // Forgets a chapter picked with the arrows, so that coming back to the menu shows the one
    // being played.
    _shownChapter = ServerData::EChapterId::None;
    if (_isCompletedNewMission)
    {
        PlayNewMissionAnimation();
        return;
    }
    if (_isCompletedChapter)
    {
        PlayChapterAnimation();
        return;
    }
    RepaintContent();
}

void CCampaignPathContent::PlayNewMissionAnimation()
{
    // Repainted first so that _currentMission is the mission just unlocked.
    RepaintContent();
    _isCompletedNewMission = false;
    if (!_currentMission)
    {
        // The queue was paused when the mission ended, so leaving without an animation has to
        // resume it.
        SetLazyQueuePaused(false);
        return;
    }
    _isPlayingAnimation = true;
    const int tier = _currentMission->Tier();
    // The view starts at the mission below and then climbs to the new one: for tier 5 it starts at
    // key 4. If there is none below, it starts at the new mission and has no way to go.
    const auto* below = tier > 1 ? _currentChapterMissions.Find(tier - 1) : nullptr;
    ScrollToMission(below ? **below : *_currentMission, 0, 0, nullptr);
    _missionTarget->SetVisible(false);
    _eventSystem->AddInputLocker(*_animationLock);
    // Recorded together with the registration, as EndAnimation and the destructor decide by this
    // flag whether to remove the lock.
    _lockHeld = true;
    // Waits half a second, then scrolls for one second.
    ScrollToCurrentMission(0.5f, 1.0f, nullptr);
    // Two callbacks: the first gives input back and fades the target in again, the second lets the
    // queued pop-ups go on.
    _currentMission->PlayCompleteAnimation(
        [this]
        {
            EndAnimation();
            TweenFade(_missionTarget->CanvasGroup(), 0, 1, 0.2f).SetUnscaled();
        },
        [this] { SetLazyQueuePaused(false); });
}

void CCampaignPathContent::PlayChapterAnimation()
{
    // The content scrolls up towards the coming chapter; the new chapter is laid out when the cleared menu closes.
    _missionTarget->SetVisible(false);
    _isCompletedChapter = false;
    _isPlayingAnimation = true;
    _eventSystem->AddInputLocker(*_animationLock);
    _lockHeld = true;
    const float from = _rectTransform->AnchoredPosition().y;
    _scrollTween.Kill();
    // Moves 840 units further up, for example from -1000 to -1840, without going through
    // ScrollTarget's limits. With the delay it ends after 2.9 seconds.
    _scrollTween = TweenFloat(*this, from, from - 840, 2.2f, [this](float y) { SetContentY(y); })
                       .SetDelay(0.7f)
                       .SetEase(EEase::InOutSine)
                       .SetUnscaled();
    // Gives back input and the queue but leaves _isPlayingAnimation set, so the map stays as it is
    // until OnMenuCloseStart repaints it.
    auto onComplete = [this]
    {
        _eventSystem->RemoveInputLocker(*_animationLock);
        _lockHeld = false;
        SetLazyQueuePaused(false);
    };
    // With no preview to unlock, the end of the scroll takes over the completion; otherwise the
    // unlock animation reports it, and the scroll ends without a callback.
    if (_activePreviewChapters.empty())
    {
        _scrollTween.OnComplete(onComplete);
        return;
    }
    auto& preview = _activePreviewChapters.front();
    // Passes the seed that RepaintCurrentChapter will use for this chapter, so both start from the
    // same random sequence.
    preview->PlayUnlockAnimation(onComplete, GetRandomSeedForChapter(preview->ChapterId())).OwnedBy(*this).Forget();
}

void CCampaignPathContent::EndAnimation()
{
    _isPlayingAnimation = false;
    // The lock may already have been released by the chapter animation's completion, so it is
    // removed only if still held, and calling this twice does no harm.
    if (_lockHeld)
    {
        _eventSystem->RemoveInputLocker(*_animationLock);
        _lockHeld = false;
    }
}

} // namespace Morvik
