/*
 * Builds the scene for the gameplay HUD tests and gives them short calls to drive and read it. The
 * constructor registers layouts, menus and sprites first, then loads a scene that uses them. Tests
 * change the HUD by messages on the player's bus, some wrapped in StartMission and Health, and
 * read the outcome by object path through Part, Alpha and Width.
 */
#pragma once

// The fixture of the gameplay HUD's tests: the shipped HUD and pause menu in the game's screen test scene.

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/ui/gameplay/GamePlayHud.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "support/SpriteFiles.h"
#include "HudTestSupport.h"

#include <string>

namespace HudTests
{

/// The gameplay HUD over a mission, with the main menu's HUD beside it, the pause menu it opens and the first
/// mission's spotter over it.
class CGameplayHudTest : public CHudTest
{
protected:
    CGameplayHudTest()
    {
        AddGameplayHudLayouts();
        AddMenuLayout(EMenuId::PauseMenu, "gameplay/pause_menu");
        AddMenuLayout(EMenuId::TutorialCommentator, "tutorial/tutorial_commentator_menu");
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/tutorial/sprites"), "tutorial/",
                                     {.Only = {"arrow", "commentator"}});
        AddTemplate("hud/main", "name: MainHud\ncomponents: [{type: CRectTransform}, {type: CMainMenuHud}]\n");
        // The scene names its templates by asset path, so hud/main has to be added before this
        // call. Sort order -10 keeps the backdrop behind canvases of a higher order.
        LoadScene("[{id: GamePlay, template: {assetPath: gameplay/gameplay_hud}}, {id: MainMenu, template: {assetPath: hud/main}}]", R"(
  - name: Backdrop
    components:
      - {type: CRectTransform}
      - {type: CCanvas, fields: {overrideSorting: true, sortOrder: -10}}
      - {type: CCanvasScaler}
    children:
      - name: Art
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CUiImage, fields: {sprite: loading/title_art, raycastTarget: false}}
)");
    }

    CGamePlayHud& Hud() { return *Resolve<CGameModeHudManager>().GetHud<CGamePlayHud>(EGameMode::GamePlay); }
    // The path starts at the HUD's root object and must exist in the layout, since the result is
    // dereferenced unchecked.
    CObject& Part(const std::string& path) { return *Hud().Object().FindPath(path); }
    float Alpha(const std::string& path) { return Part(path).RequireComponent<CCanvasGroup>().Alpha(); }
    float Width(const std::string& path) { return Part(path).RequireComponent<CRectTransform>().Rect().Size.x; }
    // The buttons stay at alpha 0 until the loading screen signal, so a test of the HUD during
    // loading calls LoadMode itself.
    void StartMission(bool duel = false)
    {
        LoadMode(EnterMission(duel));
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Frame();
    }
    // The request is handled within the call, so the bar can be read without running a frame.
    void Health(float health, bool isHit) { Player.Bus.ProcessTask(CUpdateHealthRequest(health, isHit)); }
};

} // namespace HudTests
