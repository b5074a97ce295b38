#pragma once

// The base scene with the real dialog menu and every dialog layout, over the main menu.

#include "engine/services/PlayerPrefs.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/dialogs/DialogMenu.h"
#include "game/ui/dialogs/DialogMenuVisual.h"
#include "game/ui/menus/DialogMenuHandler.h"
#include "game/ui/menus/MenuManager.h"
#include "support/TempFolder.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace DialogsTests
{

using namespace GameUiTests;

class CDialogsTest : public CGameUiTest
{
protected:
    CDialogsTest()
    {
        // The unclaimed-purchase dialog keeps its claims in the preferences.
        OrvaneEngine::CPlayerPrefs::Open(_prefs);
        for (const char* layout :
             {"server_error", "energy_running_low", "send_us_feedback", "disable_perk", "account_deletion", "bundle_download_failed",
              "new_game_plus_welcome", "att_pre_prompt", "no_internet_connection", "user_migration", "bad_game_version",
              "weapon_mission_needed", "weapon_mission_ready", "recommended_upgrade", "unclaimed_purchase", "confirm_purchase"})
        {
            AddLayout(std::string("dialogs/") + layout);
        }
        LoadMenuScene({{EMenuId::DialogMenu, "dialogs/dialog_menu"}});
    }

    ~CDialogsTest() override { OrvaneEngine::CPlayerPrefs::Close(); }

    Morvik::CMenuManager& Manager() { return Find<Morvik::CMenuManager>(); }
    CDialogMenu& Dialog() { return Manager().GetMenu<CDialogMenu>(static_cast<int>(EMenuId::DialogMenu)); }
    CDialogMenuHandler& Handler() { return Resolve<CDialogMenuHandler>(); }
    /// The kind the dialog menu shows, or None while it is closed.
    EVisualDialogType Shown()
    {
        return Dialog().State() == OrvaneEngine::EMenuState::Closed ? EVisualDialogType::None : Dialog().CurrentDialogType();
    }
    /// The content made for a kind of dialog.
    template <class T>
    T& Content()
    {
        return *Dialog().Object().GetComponentInChildren<T>(true);
    }
    /// The main menu's mode becomes the active one (without its HUD, which these scenes lack).
    void EnterMainMenu()
    {
        auto mode = std::make_shared<CMainMenuGameMode>();
        Modes.Current = mode;
        Player.Bus.Send(CGameModeActivatedSignal(mode));
        Frame();
    }
    void Settle() { Seconds(0.6f); }
    void Back()
    {
        Player.Bus.Send(CEscapePressedSignal{});
        Settle();
    }
    /// A tap on the dimmed screen beside the dialog.
    void TapBeside()
    {
        Tap(vec2(20, 20));
        Settle();
    }
    void Press(OrvaneEngine::CUiButton& button)
    {
        Tap(WindowCentre(button.Object()));
        Settle();
    }
    /// The held locks of the highest layer, by name.
    std::vector<std::string> LockNames() const
    {
        std::vector<std::string> names;
        for (const auto* lock : Find<CEventSystem>().GetHighestLayerLocks())
        {
            names.push_back(lock->Name());
        }
        return names;
    }
    bool HasLock(const std::string& name) const
    {
        auto names = LockNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

private:
    TestSupport::CTempFolder _prefs{"dialog-prefs"};
};

} // namespace DialogsTests
