#include "game/ui/league/LeaguePromotedMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"
#include "game/ui/league/LeaguePopUpMenu.h"

namespace Morvik
{

void CLeaguePromotedMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                 OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                 OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                 OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _translation = &translation;
}

void CLeaguePromotedMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _raysRotator->StartRotate(0);
    _rankText->SetValue(Platform::Format(_translation->GetText("LeaguePromoted.Change").value_or("{0} > {1}"),
                                         CLeaguePopUpMenu::RankName(*_translation, _prevRankId),
                                         CLeaguePopUpMenu::RankName(*_translation, _newRankId)));
}

void CLeaguePromotedMenu::OnMenuCloseEnd()
{
    _raysRotator->StopRotate();
    CMorvikMenuCore::OnMenuCloseEnd();
}

EInputLockLayer CLeaguePromotedMenu::InputLockLayer() const
{
    // A full-screen celebration over everything else.
    return EInputLockLayer::FullscreenOverlay;
}

REGISTER_COMPONENT(CLeaguePromotedMenu);

} // namespace Morvik
