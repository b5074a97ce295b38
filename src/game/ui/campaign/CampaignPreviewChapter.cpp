/*
 * Draws the preview of a locked chapter and plays its unlocking. The chapter panel sizes itself
 * from its mission count, keeps the lock in view as the map scrolls and owns the animation
 * sequence. The paths component takes one point per mission from a pool and lays them out in
 * order, each choosing its column from the one before. Those points share one seeded generator, so
 * the order of draws shapes the layout. Inject comes first, then Initialize and SetChapter, then
 * Repaint; PlayUnlockAnimation lays out the points itself before it resets and animates them.
 */
#include "game/ui/campaign/CampaignPreviewChapter.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/shell/translation/TranslationProvider.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;

REGISTER_COMPONENT(CCampaignPreviewPathItem);
REGISTER_COMPONENT(CCampaignPreviewPaths);
REGISTER_COMPONENT(CCampaignPreviewChapter);

namespace Detail
{

} // namespace Detail

void CCampaignPreviewPathItem::Setup(bool isBossPoint, bool isActivePoint)
{
    _bossPoint->Object().SetActive(isBossPoint);
    _normalPoint->Object().SetActive(!isBossPoint);
    _activePoint->Object().SetActive(isActivePoint);
    // Remembers which of the two points is shown, so the animation scales the right one.
    _currentPointRoot = isBossPoint ? _bossPoint.Get() : _normalPoint.Get();
}

// Items are pooled, so every pattern is switched off, not just the current one, to keep a piece
// from an earlier layout from showing up in the next.
void CCampaignPreviewPathItem::Clear()
{
    for (const auto& pattern : _pathPatterns)
    {
        pattern.Root().SetActive(false);
        pattern.FillImage().SetFillAmount(0);
    }
    _pathHolder->Object().SetActive(false);
    _currentPathRoot = nullptr;
    _pathFillImage = nullptr;
}

void CCampaignPreviewPathItem::PrepareForAnimation()
{
    // The first point of a chapter has no fill image, because DrawJoin returns before choosing a
    // piece for it.
    if (_pathFillImage)
    {
        _pathFillImage->SetFillAmount(0);
    }
    if (_currentPointRoot)
    {
        _currentPointRoot->Object().Transform().SetLocalScale(vec3(0));
    }
}

CTask<> CCampaignPreviewPathItem::PlayAnimation()
{
    if (_pathFillImage)
    {
        CUiImage* fill = _pathFillImage.Get();
        TweenFloat(*this, 0, 1, 0.3f, [fill](float amount) { fill->SetFillAmount(amount); }).SetEase(EEase::InOutSine);
        // Waits for 0.22 s of the 0.3 s fill, so the point starts to grow 0.08 s before the path
        // reaches it.
        co_await Delay(0.22f);
    }
    if (_currentPointRoot)
    {
        co_await TweenScale(_currentPointRoot->Object().Transform(), 1.15f, 0.4f).SetEase(EEase::OutBack);
    }
}

void CCampaignPreviewPathItem::DrawJoin(const CCampaignPreviewPathItem* previous)
{
    if (!previous)
    {
        // The upper bound is exclusive, so this gives 0, 1 or 2. The path holder stays off, as
        // Clear left it.
        SetCellPosition(_random->Next(0, CCampaignPathItem::CountCells));
        return;
    }
    const auto neighbours = GetNeighbours(previous->CellIndex());
    SetCellPosition(neighbours[static_cast<std::size_t>(_random->Next(0, static_cast<int>(neighbours.size())))]);
    _pathHolder->Object().SetActive(true);
    if (_pathPatterns.empty())
    {
        return;
    }
    // This is the second draw for a point, after its column. Adding, dropping or swapping draws
    // would change the layout that a given seed produces for the later points.
    const auto& pattern = _pathPatterns[static_cast<std::size_t>(_random->Next(0, static_cast<int>(_pathPatterns.size())))];
    pattern.Root().SetActive(true);
    _currentPathRoot = &pattern.Root();
    _pathFillImage = &pattern.FillImage();
    // Every piece of a chapter to come is drawn whole; the unlock fills it from nothing.
    _pathFillImage->SetFillAmount(1);
    const bool previousIsLeft = previous->CellIndex() < _cellIndex;
    // Pieces are mirrored to lean the other way: from column 0 to 1 the scale is 1, from column 2
    // to 1 it is -1.
    _pathHolder->Object().Transform().SetLocalScale(vec3(previousIsLeft ? 1.0f : -1.0f, 1, 1));
    auto& pieceRect = CRectTransform::Of(pattern.Root());
    pieceRect.SetAnchoredPosition({previousIsLeft ? pattern.LeftSidePosX() : pattern.RightSidePosX(), pieceRect.AnchoredPosition().y});
}

void CCampaignPreviewPathItem::SetFloorPosition(float y)
{
    _mainTransform->SetAnchoredPosition({0, y});
}

void CCampaignPreviewPathItem::SetCellPosition(int cell)
{
    _cellIndex = cell;
    // Columns are counted from one step in: with a step of 75, cells 0, 1 and 2 land at x 75, 150
    // and 225. The floor height lives on the main transform, so the two setters do not disturb
    // each other.
    _rootTransform->SetAnchoredPosition({_spaceStep * static_cast<float>(cell + 1), _rootTransform->AnchoredPosition().y});
}

void CCampaignPreviewPathItem::SetSiblingIndex(int index)
{
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
}

CCampaignPreviewPaths::CCampaignPreviewPaths() = default;
// Defined here, where the pool's header is included, because the unique_ptr needs the complete
// type to delete the pool; the class header only forward-declares it.
CCampaignPreviewPaths::~CCampaignPreviewPaths() = default;

void CCampaignPreviewPaths::Inject(CChapterVariantProvider& chapterVariantProvider,
                                   OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    _chapterVariantProvider = &chapterVariantProvider;
    _instantiator = &instantiator;
}

void CCampaignPreviewPaths::Initialize()
{
    // Repaint calls this every time, so the pool is built once and then kept. Inject must have
    // run, since the instantiator is used here.
    if (!_pathsPool)
    {
        _pathsPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _itemTemplate.Get(), CRef<CObject>(_itemsHolder->Object()));
    }
}

void CCampaignPreviewPaths::Clear()
{
    for (const auto& item : _campaignPathItems)
    {
        item->Clear();
        _pathsPool->Return(*item);
    }
    _campaignPathItems.clear();
}

void CCampaignPreviewPaths::Repaint(const ServerData::CChapterConfig& config, int randomSeed)
{
    Initialize();
    Clear();
    // A fresh generator per repaint makes the same missions and seed give the same layout. It also
    // destroys the previous one, so each item must receive the new generator before DrawJoin draws
    // from it.
    _generator = std::make_unique<CRandomSource>(static_cast<std::uint64_t>(randomSeed));
    const auto& missions = _chapterVariantProvider->GetMissionsConfig(config).GetCampaignMissions();
    CCampaignPreviewPathItem* previous = nullptr;
    for (const auto* mission : missions)
    {
        auto& item = _pathsPool->Get<CCampaignPreviewPathItem>();
        item.Clear();
        item.Setup(mission->Type() == EMissionType::Bosses, previous == nullptr);
        item.SetRandom(*_generator);
        // With a floor height of 120 and an offset of 340, mission index 0 stands at 340 and index
        // 2 at 580.
        item.SetFloorPosition(static_cast<float>(mission->Index()) * CCampaignPreviewChapter::FloorHeight + StartOffsetY);
        item.DrawJoin(previous);
        _campaignPathItems.push_back(&item);
        previous = &item;
    }
    const int count = static_cast<int>(_campaignPathItems.size());
    for (int k = 0; k < count; ++k)
    {
        // Reverses the sibling order: of three points, the first gets index 2 and the last gets 0.
        _campaignPathItems[static_cast<std::size_t>(k)]->SetSiblingIndex(count - 1 - k);
    }
}

void CCampaignPreviewChapter::Inject(CChapterVariantProvider& chapterVariantProvider, CNewGamePlusProvider& newGamePlus,
                                     OrvaneEngine::ITranslation& translation)
{
    _chapterVariantProvider = &chapterVariantProvider;
    _newGamePlus = &newGamePlus;
    _translation = &translation;
}

void CCampaignPreviewChapter::Initialize(CScrollRect& scrollRect, float parentWidth)
{
    _scrollRect = &scrollRect;
    // Recorded before any unlock jump moves the holder; ClearAnimationState returns the lock to
    // this spot.
    _originalLockPosition = _lockIconHolder->AnchoredPosition();
    scrollRect.ValueChanged.Connect(*this,
                                    [this](vec2)
                                    {
                                        if (IsVisible())
                                        {
                                            RepositionLockContent();
                                        }
                                    });
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintTexts(); });
    _backgroundFaderImage->SetAlpha(0.65f);
    SetInteractable(false);
    // Widens the background only for parents over 1000: a width of 1500 gives 1.5, while 800 stays
    // at 1.
    const float scale = std::max(1.0f, parentWidth / 1000.0f);
    _backgroundImage->Object().Transform().SetLocalScale(vec3(scale, scale, 1));
}

void CCampaignPreviewChapter::SetChapter(const ServerData::CChapterConfig* config, std::string backgroundSprite)
{
    // Not owned, and may be null: the chapter then reports the id None and height 0, and Repaint
    // does nothing.
    _config = config;
    if (!backgroundSprite.empty())
    {
        _backgroundImage->Object().RequireComponent<CUiImage>().SetSpriteName(std::move(backgroundSprite));
    }
}

void CCampaignPreviewChapter::SetActive(bool active)
{
    CanvasGroup().SetAlpha(active ? 1.0f : 0.0f);
}

ServerData::EChapterId CCampaignPreviewChapter::ChapterId() const
{
    return _config ? _config->ChapterId() : ServerData::EChapterId::None;
}

float CCampaignPreviewChapter::GetHeight() const
{
    if (!_config)
    {
        return 0;
    }
    const int missions = _chapterVariantProvider->GetMissionsConfig(*_config).GetCampaignMissionsCount();
    // Ten missions give 10 * 120 + 340 + 100 = 1640.
    return static_cast<float>(missions) * FloorHeight + CCampaignPreviewPaths::StartOffsetY + CCampaignPreviewPaths::EndOffsetY;
}

void CCampaignPreviewChapter::Repaint(float startY)
{
    if (!_config)
    {
        return;
    }
    // Stored before the texts are painted, because RepaintTexts reads it, also later when the
    // language changes.
    _missionLocationId = _chapterVariantProvider->GetMissionsConfig(*_config).LocationId();
    RepaintTexts();
    _startPosY = startY;
    const float height = GetHeight();
    RectTransform().SetSizeDelta({RectTransform().SizeDelta().x, height});
    RectTransform().SetAnchoredPosition({RectTransform().AnchoredPosition().x, startY});
    RepositionLockContent();
}

void CCampaignPreviewChapter::RepaintTexts()
{
    if (!_config)
    {
        return;
    }
    const CTranslationProvider texts(*_translation);
    _chapterTierText->SetValue(texts.GetChapterName(_newGamePlus->GetDisplayTier(_config->Tier())));
    _locationNameText->SetValue(texts.GetLocationName(_missionLocationId));
}

float CCampaignPreviewChapter::LockY(float startY, float contentY, float viewportHeight, float height, float topOffset)
{
    // Finds the view's middle in the chapter's own coordinates, then keeps it inside. With startY
    // 2000, contentY -2000, a view of 1000, height 1640 and offset 300 the lock stands at 500, and
    // it can rise no higher than 1340. The inner max keeps the upper bound from going below 0 in a
    // short chapter, as std::clamp requires ordered bounds.
    return std::clamp(-(startY + contentY - 0.5f * viewportHeight), 0.0f, std::max(0.0f, height - topOffset));
}

float CCampaignPreviewChapter::LockAlpha(float lockTop, float viewportHeight, float headerInset)
{
    // Gone once the card's top is this far under the header.
    constexpr float FadeDistance = 150;
    // For a view of 1000 and a header of 100, a card top at 900 gives 1, at 975 gives 0.5 and from
    // 1050 on gives 0.
    return std::clamp((viewportHeight - headerInset - lockTop) / FadeDistance + 1, 0.0f, 1.0f);
}

void CCampaignPreviewChapter::RepositionLockContent()
{
    // Repaint can come before Initialize, when there is no scroll view to measure against.
    if (!_scrollRect)
    {
        return;
    }
    const float contentY = _scrollRect->Content().AnchoredPosition().y;
    const float viewport = _scrollRect->Viewport().Rect().Size.y;
    const float y = LockY(_startPosY, contentY, viewport, GetHeight(), _topOffset);
    _lockHolder->SetAnchoredPosition({_lockHolder->AnchoredPosition().x, y});
    // Adding the chapter's start and the scroll offset turns the lock's place in the chapter into
    // a height in the view, which LockAlpha expects.
    const float lockTop = _startPosY + contentY + y + _lockHolder->Rect().Max().y;
    _lockHolderGroup->SetAlpha(LockAlpha(lockTop, viewport, _headerInset));
}

void CCampaignPreviewChapter::ClearAnimationState()
{
    _lockIconHolder->SetAnchoredPosition(_originalLockPosition);
    _backgroundFaderImage->SetAlpha(0.65f);
    _lockPanel.CanvasGroup().SetAlpha(1);
    _lockPanel.RectTransform().Object().Transform().SetLocalScale(vec3(1));
    _lockIcon->SetAlpha(1);
    _lockIcon->Object().Transform().SetLocalScale(vec3(1));
    _lockIconHolder->Object().Transform().SetLocalScale(vec3(1));
    _faderGroup->SetAlpha(1);
    if (auto* paths = _paths.Get())
    {
        for (const auto& item : paths->CampaignPathItems())
        {
            item->PrepareForAnimation();
        }
    }
}

CTask<> CCampaignPreviewChapter::PlayUnlockAnimation(std::function<void()> onComplete, int randomSeed)
{
    auto* paths = _paths.Get();
    if (paths && _config)
    {
        paths->Repaint(*_config, randomSeed);
    }
    // Must follow the repaint, since it shrinks the points that the repaint has just laid out and
    // empties their paths.
    ClearAnimationState();
    co_await Delay(0.3f);
    TweenJumpLocal(_lockIconHolder->Object().Transform(), vec3(75, -130, 0), 145, 1, 0.8f);
    TweenScale(_lockIcon->Object().Transform(), 0.0f, 0.3f).SetDelay(0.5f).SetEase(EEase::InSine);
    co_await Delay(0.6f);
    TweenScale(_lockPanel.RectTransform().Object().Transform(), 0.3f, 0.3f).SetEase(EEase::InBack);
    TweenFade(_lockPanel.CanvasGroup(), 0, 0.1f).SetDelay(0.2f).SetEase(EEase::InOutSine);
    auto* fader = _backgroundFaderImage.Get();
    TweenFade(*fader, 0, 0.2f).SetDelay(0.2f).SetEase(EEase::InOutSine);
    // The darkening fades over 0.2 s after a 0.2 s delay, so the first points start as it ends.
    co_await Delay(0.4f);
    if (paths)
    {
        const auto& items = paths->CampaignPathItems();
        // The cap limits how long a big chapter can hold back onComplete.
        const int count = std::min(static_cast<int>(items.size()), MaxAnimatedItems);
        // With four points the starts fall at 0, 0, 0.6 and 1.2 s from here, and onComplete comes
        // at 1.5 s; with eight, the last starts at 3.6 s.
        for (int k = 0; k < count; ++k)
        {
            // Started without waiting, so neighbouring points can overlap, and the callback can
            // come while the last point is still growing.
            items[static_cast<std::size_t>(k)]->PlayAnimation().OwnedBy(*this).Forget();
            // The first two start together; each later one 0.3 s after the one before, with a further 0.3 s after
            // each from the second on.
            if (k >= 1 && k + 1 < count)
            {
                co_await Delay(0.6f);
            }
        }
        if (count > 1)
        {
            co_await Delay(0.3f);
        }
    }
    // Calling an empty std::function throws, so a caller may pass none.
    if (onComplete)
    {
        onComplete();
    }
}

} // namespace Morvik
