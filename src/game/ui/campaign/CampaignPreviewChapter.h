#pragma once

#include "platform/content/Fields.h"
#include "platform/core/RandomSource.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/campaign/CampaignIds.h"
#include "game/ui/campaign/CampaignPathItem.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/ViewContent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CSimpleEnginePool;
class ITranslation;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace ServerData
{
class CChapterConfig;
class CMissionConfig;
} // namespace ServerData

namespace Morvik
{

class CChapterVariantProvider;
class CNewGamePlusProvider;

/// One mission point of a locked chapter's preview path, shown only while the chapter unlocks: the piece of path
/// from the point below fills, then the point grows in.
class CCampaignPreviewPathItem final : public Platform::CComponent
{
public:
    void Setup(bool isBossPoint, bool isActivePoint);
    void Clear();
    void PrepareForAnimation();
    Platform::CTask<> PlayAnimation();
    void DrawJoin(const CCampaignPreviewPathItem* previous);
    void SetRandom(Platform::CRandomSource& random) { _random = &random; }
    void SetFloorPosition(float y);
    void SetCellPosition(int cell);
    static std::vector<int> GetNeighbours(int cell) { return CCampaignPathItem::GetNeighbours(cell); }
    void SetSiblingIndex(int index);

    int CellIndex() const { return _cellIndex; }

private:
    Platform::CRef<Platform::CRectTransform> _mainTransform;
    Platform::CRef<Platform::CRectTransform> _rootTransform;
    Platform::CRef<Platform::CRectTransform> _bossPoint;
    Platform::CRef<Platform::CRectTransform> _normalPoint;
    Platform::CRef<Platform::CRectTransform> _activePoint;
    Platform::CRef<Platform::CRectTransform> _pathHolder;
    std::vector<SPathPattern> _pathPatterns;
    float _spaceStep = 75;

    Platform::CRef<Platform::CRectTransform> _currentPointRoot;
    Platform::CRef<Platform::CObject> _currentPathRoot;
    Platform::CRef<Platform::CUiImage> _pathFillImage;
    Platform::CRandomSource* _random = nullptr;
    int _cellIndex = 0;

    AUTHORED_FIELDS(CCampaignPreviewPathItem, _mainTransform, _rootTransform, _bossPoint, _normalPoint, _activePoint, _pathHolder,
                    _pathPatterns, _spaceStep)
};

/// The mission points of a locked chapter, laid out like the campaign path from a seed of their own.
class CCampaignPreviewPaths final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    static constexpr float StartOffsetY = 340;
    static constexpr float EndOffsetY = 100;

    CCampaignPreviewPaths();
    ~CCampaignPreviewPaths() override;

    void Inject(CChapterVariantProvider& chapterVariantProvider, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);
    void Initialize();
    void Repaint(const ServerData::CChapterConfig& config, int randomSeed);
    void Clear();

    const std::vector<Platform::CRef<CCampaignPreviewPathItem>>& CampaignPathItems() const { return _campaignPathItems; }

private:
    Platform::CRef<CCampaignPreviewPathItem> _itemTemplate;
    Platform::CRef<Platform::CRectTransform> _itemsHolder;
    std::vector<Platform::CRef<CCampaignPreviewPathItem>> _campaignPathItems;
    Platform::CServiceRef<CChapterVariantProvider> _chapterVariantProvider;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _pathsPool;
    std::unique_ptr<Platform::CRandomSource> _generator;

    AUTHORED_FIELDS(CCampaignPreviewPaths, _itemTemplate, _itemsHolder)
};

/// A locked chapter drawn above the current one on the campaign path: its ground darkened, its number and place,
/// and a lock that stays in the middle of the view while the chapter scrolls past. When the chapter before it is
/// cleared, the lock jumps away and the chapter's mission points appear one after another.
class CCampaignPreviewChapter final : public CMonoPanel, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    static constexpr float FloorHeight = 120;
    static constexpr int MaxAnimatedItems = 8;

    void Inject(CChapterVariantProvider& chapterVariantProvider, CNewGamePlusProvider& newGamePlus,
                OrvaneEngine::ITranslation& translation);
    void Initialize(Platform::CScrollRect& scrollRect, float parentWidth);
    void SetChapter(const ServerData::CChapterConfig* config, std::string backgroundSprite);
    void SetActive(bool active);
    void Repaint(float startY);
    float GetHeight() const;
    Platform::CTask<> PlayUnlockAnimation(std::function<void()> onComplete, int randomSeed);
    void ClearAnimationState();
    void RepaintTexts();
    void RepositionLockContent();

    ServerData::EChapterId ChapterId() const;
    /// Where the lock stands for that scroll: in the middle of the view, within the chapter.
    static float LockY(float startY, float contentY, float viewportHeight, float height, float topOffset);
    /// How opaque the lock's card is with its top edge that high in the view: whole below the header that covers the
    /// view's top, fading out as the card slides under it, so that its texts never show through the header's.
    static float LockAlpha(float lockTop, float viewportHeight, float headerInset);

private:
    Platform::COptionalRef<CCampaignPreviewPaths> _paths;
    Platform::CRef<OrvaneEngine::CUiComponentText> _chapterTierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _locationNameText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundImage;
    Platform::CRef<Platform::CRectTransform> _lockHolder;
    Platform::CRef<Platform::CCanvasGroup> _lockHolderGroup;
    Platform::CRef<Platform::CCanvasGroup> _faderGroup;
    Platform::CRef<Platform::CRectTransform> _lockIconHolder;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundFaderImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _lockIcon;
    SViewContent _lockPanel;
    float _topOffset = 300;
    /// What the map's header covers of the view's top.
    float _headerInset = 0;

    Platform::CServiceRef<CChapterVariantProvider> _chapterVariantProvider;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    const ServerData::CChapterConfig* _config = nullptr;
    Platform::CRef<Platform::CScrollRect> _scrollRect;
    ServerData::EMissionLocationId _missionLocationId = ServerData::EMissionLocationId::None;
    Platform::vec2 _originalLockPosition{0};
    float _startPosY = 0;

    AUTHORED_FIELDS_EXTEND(CCampaignPreviewChapter, CMonoPanel, _paths, _chapterTierText, _locationNameText, _backgroundImage, _lockHolder,
                           _lockHolderGroup, _faderGroup, _lockIconHolder, _backgroundFaderImage, _lockIcon, _lockPanel, _topOffset,
                           _headerInset)
};

} // namespace Morvik
