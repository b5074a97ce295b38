/*
 * Lets the player step through the campaign's chapters with two arrows and shows the current one's
 * name and location. An arrow press and the loading of the main menu both change
 * _currentChapterId, repaint and send the chapter-changed signal; the arrow also scrolls the path.
 * The order of the chapters comes from a controller built once in Initialize, which needs the
 * services from Inject.
 */
#include "game/ui/campaign/CampaignChapterSwitcher.h"

#include "platform/content/Template.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/ui/campaign/CampaignPathContent.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EChapterId;

REGISTER_COMPONENT(CCampaignChapterSwitcher);

// Links neighbours in list order: chapters A, B, C give next A to B and B to C, previous B to A
// and C to B. A has no previous entry and C no next one, which is where the arrows stop.
CCampaignChapterSwitcherController::CCampaignChapterSwitcherController(const CCampaign& campaign) : _campaign(campaign)
{
    const auto chapters = _campaign.AllChapters();
    // Comparing k + 1 with the size avoids size() - 1, which would wrap round on an empty list.
    // Lists of none or one add no links.
    for (std::size_t k = 0; k + 1 < chapters.size(); ++k)
    {
        _nextChaptersMap.Insert(chapters[k]->Id(), chapters[k + 1]->Id());
        _previousChaptersMap.Insert(chapters[k + 1]->Id(), chapters[k]->Id());
    }
}

void CCampaignChapterSwitcher::Inject(CNewGamePlusProvider& newGamePlus, OrvaneEngine::ITranslation& translation,
                                      OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _newGamePlus = &newGamePlus;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

void CCampaignChapterSwitcher::Initialize()
{
    _rightArrowButton->SetAction([this] { TryToMoveNextChapter(); });
    _leftArrowButton->SetAction([this] { TryToMovePreviousChapter(); });
    _campaign = &_user->PlayModes().GetCampaign();
    // Needs the campaign fetched above, and must exist before Repaint, which asks it about both
    // arrows.
    _controller = std::make_unique<CCampaignChapterSwitcherController>(*_campaign);
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { Repaint(); });
    _eventBus->Subscribe(this, &CCampaignChapterSwitcher::OnGameModeLoaded);
    SetTargetLastPlayedChapter();
    Repaint();
}

void CCampaignChapterSwitcher::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        // Loading the main menu drops a chapter the player had stepped to and returns to the last
        // unlocked one.
        SetTargetLastPlayedChapter();
        Repaint();
        SendChapterChangedSignal();
    }
}

void CCampaignChapterSwitcher::SetTargetLastPlayedChapter()
{
    // The target is the last unlocked chapter, whichever was played last. Without one the current
    // id stays as it was.
    if (auto chapter = _campaign->GetLastUnlockedChapter())
    {
        _currentChapterId = chapter->Id();
    }
}

void CCampaignChapterSwitcher::TryToMoveNextChapter()
{
    if (_controller->HasNextChapter(_currentChapterId))
    {
        Show(_controller->GetNextChapter(_currentChapterId));
    }
}

void CCampaignChapterSwitcher::TryToMovePreviousChapter()
{
    if (_controller->HasPreviousChapter(_currentChapterId))
    {
        Show(_controller->GetPreviousChapter(_currentChapterId));
    }
}

void CCampaignChapterSwitcher::Show(EChapterId chapter)
{
    // Set first, because both Repaint and the signal read the current id.
    _currentChapterId = chapter;
    Repaint();
    SendChapterChangedSignal();
    if (auto* path = _pathContent.Get())
    {
        path->ShowChapter(chapter, ScrollSeconds);
    }
}

void CCampaignChapterSwitcher::Repaint()
{
    auto chapter = _campaign->GetChapter(_currentChapterId);
    // An id the campaign does not know leaves the previous texts and arrows in place.
    if (!chapter)
    {
        return;
    }
    const CTranslationProvider texts(*_translation);
    // The name follows the tier that new game plus displays, which may differ from the chapter's
    // own, while the location below comes from the chapter itself.
    _chapterNameText->SetValue(texts.GetChapterName(_newGamePlus->GetDisplayTier(chapter->Tier())));
    // Where the chapter is fought, as its card on the map says too; one line under every chapter would tell nothing.
    _chapterDescriptionText->SetValue(texts.GetLocationName(chapter->LocationId()));
    ShowArrow(*_leftArrowButton, _controller->HasPreviousChapter(_currentChapterId));
    ShowArrow(*_rightArrowButton, _controller->HasNextChapter(_currentChapterId));
}

void CCampaignChapterSwitcher::ShowArrow(OrvaneEngine::CUiButton& arrow, bool canStep)
{
    // A button switched off keeps its look, so an arrow with nowhere to go fades by itself; a press on it changes
    // nothing.
    arrow.SetInteractable(canStep);
    auto& image = arrow.Object().RequireComponent<CUiImage>();
    // Changes the alpha alone, so the arrow keeps its tint and returns to full opacity once it can
    // step again.
    image.SetColor(image.Color().WithAlpha(canStep ? 1.0f : SpentArrowAlpha));
}

void CCampaignChapterSwitcher::SendChapterChangedSignal()
{
    _eventBus->Send(CCampaignChapterChangedSignal(_currentChapterId));
}

} // namespace Morvik
