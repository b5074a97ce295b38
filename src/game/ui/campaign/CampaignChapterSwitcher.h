#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignIds.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CCampaign;
class CCampaignPathContent;
class CNewGamePlusProvider;
class CUser;
struct CGameModeLoadedSignal;

/// Which chapter comes before and after each, in the campaign's order; whether they are unlocked plays no part.
class CCampaignChapterSwitcherController final
{
public:
    explicit CCampaignChapterSwitcherController(const CCampaign& campaign);

    bool HasNextChapter(ServerData::EChapterId chapter) const { return _nextChaptersMap.Contains(chapter); }
    ServerData::EChapterId GetNextChapter(ServerData::EChapterId chapter) const { return _nextChaptersMap.At(chapter); }
    bool HasPreviousChapter(ServerData::EChapterId chapter) const { return _previousChaptersMap.Contains(chapter); }
    ServerData::EChapterId GetPreviousChapter(ServerData::EChapterId chapter) const { return _previousChaptersMap.At(chapter); }

private:
    Platform::COrderedMap<ServerData::EChapterId, ServerData::EChapterId> _previousChaptersMap;
    Platform::COrderedMap<ServerData::EChapterId, ServerData::EChapterId> _nextChaptersMap;
    const CCampaign& _campaign;
};

/// The pair of arrows with the chapter's name over the campaign map: it steps through the campaign's chapters,
/// locked ones too, announces the chapter shown and has the map look at it.
class CCampaignChapterSwitcher final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float ScrollSeconds = 0.6f;
    /// How much of an arrow shows at either end of the campaign, where it has no chapter to step to.
    static constexpr float SpentArrowAlpha = 0.35f;

    void Inject(CNewGamePlusProvider& newGamePlus, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    void TryToMoveNextChapter();
    void TryToMovePreviousChapter();
    void SetTargetLastPlayedChapter();
    void Repaint();
    void SendChapterChangedSignal();

    ServerData::EChapterId CurrentChapterId() const { return _currentChapterId; }

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void Show(ServerData::EChapterId chapter);
    static void ShowArrow(OrvaneEngine::CUiButton& arrow, bool canStep);

    Platform::CRef<OrvaneEngine::CUiComponentText> _chapterNameText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _chapterDescriptionText;
    Platform::CRef<OrvaneEngine::CUiButton> _leftArrowButton;
    Platform::CRef<OrvaneEngine::CUiButton> _rightArrowButton;
    Platform::COptionalRef<CCampaignPathContent> _pathContent;
    std::unique_ptr<CCampaignChapterSwitcherController> _controller;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    CCampaign* _campaign = nullptr;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    ServerData::EChapterId _currentChapterId = ServerData::EChapterId::None;

    AUTHORED_FIELDS(CCampaignChapterSwitcher, _chapterNameText, _chapterDescriptionText, _leftArrowButton, _rightArrowButton, _pathContent)
};

} // namespace Morvik
