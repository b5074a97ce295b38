/*
 * Opens the league explanation over the league tab, with a copy of the player's row placed by the
 * real one. Initialize looks up the tab, and OnMenuOpenStart then starts the show animation,
 * positions the copy and fills in the text and the card. The position of the copy also decides
 * whether the callout hangs below it or stands above it. If the row or the player's league data is
 * missing, a warning is logged and that step is left out, while the menu still opens.
 */
#include "game/ui/tutorial/TutorialLeagueMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/translation/ITranslation.h"
#include "game/config/CountryFlagConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/player/User.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/league/LeagueTabContent.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/league/table/LeagueLeaderboardPanel.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

namespace Morvik
{

using namespace Platform;

namespace TutorialLeagueDetail
{

// Turns a tween into a task, so that the caller can attach CancelledBy to it. The tween is taken
// by value, which keeps its handle in the coroutine's own frame while it is awaited.
CTask<> Await(CTween tween)
{
    co_await tween;
}

CTask<> Pause(float seconds)
{
    co_await Delay(seconds);
}

} // namespace TutorialLeagueDetail

void CTutorialLeagueMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                 OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                 OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                 CGameModeHudManager& gameModeHudManager, OrvaneEngine::ITranslation& translation, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _gameModeHudManager = &gameModeHudManager;
    _translation = &translation;
    _user = &user;
}

EInputLockLayer CTutorialLeagueMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

// The lookup is done once, here. If the main menu's HUD or its league tab is not there yet,
// _leagueTabContent stays empty and PlaceByPlayerRow later gives up with a warning.
void CTutorialLeagueMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    if (auto* hud = _gameModeHudManager->GetHud<CMainMenuHud>(EGameMode::MainMenu))
    {
        if (auto* content = hud->GetTabContent<CLeagueTabContent>(EMainMenuHudTabId::League))
        {
            _leagueTabContent = CRef<CLeagueTabContent>(*content);
        }
    }
}

void CTutorialLeagueMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Not awaited: the placing and filling below go on while the animation runs.
    PlayShowAnimation(CtsProvider().Token()).OwnedBy(*this).Forget();
    PlaceByPlayerRow();
    // The sprite tag is passed as the translation's argument, so the star can stand inside the
    // sentence wherever a language needs it. Without a translation the key itself is shown.
    _descriptionText->SetValue(
        _translation->GetText(DescriptionKey, std::vector<std::string>{std::string(StarSpriteTag)}).value_or(std::string(DescriptionKey)));
    // Without row data the card keeps what it already shows.
    if (auto row = CreatePlayerRow())
    {
        _playerCard->Use(row);
    }
}

void CTutorialLeagueMenu::PlaceByPlayerRow()
{
    // Where the row stands now: the copy does not follow a later scroll of the table.
    const CRectTransform* row = _leagueTabContent ? _leagueTabContent->LeagueLeaderboardPanel().GetPlayerCardTransform() : nullptr;
    // Reached when the tab was not found or gives no transform for the row. The holder and the
    // callout then keep their present places.
    if (!row)
    {
        LogWarning("The league tutorial opened with the player's row not laid out on the league tab");
        return;
    }
    // The row belongs to another menu's hierarchy, so its world position is converted into the
    // main content's space. A row at y = 100 puts the copy at 180 and the callout below it; a row
    // at y = -200 puts the copy at -120 and the callout above. The lifted position decides, so a
    // row at -50 gives 30 and still counts as upper half, while exactly 0 goes above.
    const vec3 local = _mainContent.RectTransform().Object().Transform().InverseTransformPoint(row->Object().Transform().Position());
    _contentHolder->SetAnchoredPosition(vec2(local.x, local.y + RowLift));
    // The main content's origin is the screen's centre: a row in the upper half has its room below.
    PutCalloutOnTheRoomySide(local.y + RowLift > 0);
}

// Below, the callout is anchored along the bottom edge of its parent with its pivot at its own
// top, and hangs 30 under it. Above, both are mirrored: top edge, pivot at the bottom, 30 up. The
// position comes last because it is measured from the anchors and the pivot.
void CTutorialLeagueMenu::PutCalloutOnTheRoomySide(bool below)
{
    const float edge = below ? 0.0f : 1.0f;
    _callout->SetAnchors(vec2(0, edge), vec2(1, edge));
    _callout->SetPivot(vec2(0.5f, below ? 1.0f : 0.0f));
    _callout->SetAnchoredPosition(vec2(0, below ? -CalloutGap : CalloutGap));
}

CLeagueLeaderboardNormalCard& CTutorialLeagueMenu::PlayerCard() const
{
    return *_playerCard;
}

// Returns null while the player has no league entry, which callers must check. The place in the
// table comes from the leagues object, the other figures from the player's own entry.
std::shared_ptr<CLeagueLeaderboardUserCardData> CTutorialLeagueMenu::CreatePlayerRow() const
{
    const auto& leagues = _user->Leagues();
    const auto& own = leagues.OwnPlayer();
    if (!own)
    {
        LogWarning("The league tutorial opened before the player has a league");
        return nullptr;
    }
    return CLeagueLeaderboardUserCardData::CreateNormalUserData(own->NickName(), true, leagues.GetCurrentPlayerPosition(),
                                                                ECountryFlagIcon::None, own->CountKills(), own->CountHeadshots(),
                                                                own->CountStars(), own->EquippedWeaponId(), own->AvatarIconIndex(),
                                                                own->IsUserAvatarCollectionIndex(), CRef<CLeagueLeaderboardViewList>());
}

// Fades the content in over 0.3 seconds, waits 0.5 and lets the button pop in over another 0.5, so
// input opens after about 1.3 seconds. Each wait is tied to the token.
CTask<> CTutorialLeagueMenu::PlayShowAnimation(CCancellationToken token)
{
    using namespace TutorialLeagueDetail;
    CCanvasGroup& main = _mainContent.CanvasGroup();
    // The button is scaled to nothing and the content made transparent before the first wait, so
    // neither shows ahead of its own step.
    _continueButtonHolder->Object().Transform().SetLocalScale(vec3(0));
    main.SetAlpha(0);
    main.SetInteractable(false);
    main.SetBlocksRaycasts(false);
    CCanvasGroup* target = &main;
    co_await Await(TweenFade(*target, 0, 1, 0.3f).SetEase(EEase::OutCubic)).CancelledBy(token);
    co_await Pause(0.5f).CancelledBy(token);
    // OutBack carries the scale a little past 1 before it settles, which makes the pop.
    co_await Await(TweenScale(_continueButtonHolder->Object().Transform(), 1.0f, 0.5f).SetEase(EEase::OutBack)).CancelledBy(token);
    // Touchable only now, so the continue button cannot be pressed before the player has seen it come.
    main.SetInteractable(true);
    main.SetBlocksRaycasts(true);
}

REGISTER_COMPONENT(CTutorialLeagueMenu);

} // namespace Morvik
