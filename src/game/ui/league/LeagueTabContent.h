#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"
#include "game/ui/widgets/ViewContent.h"

#include <vector>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
} // namespace OrvaneEngine

namespace Morvik
{

class CLeagueLeaderboardPanel;
class CLeagueWorldRankingPanel;

/// One of the two buttons that switch the league tab between its panels: its label, its pictures and the button,
/// and what lights it up as the chosen one while its panel is on show (a lit face over the plain one).
struct SLeagueTabButton
{
    Platform::CRef<OrvaneEngine::CUiComponentText> Text;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> Images;
    Platform::CRef<OrvaneEngine::CUiButton> Button;
    Platform::COptionalRef<Platform::CCanvasGroup> Chosen;

    AUTHORED_FIELDS(SLeagueTabButton, Text, Images, Button, Chosen)
};

/// The main menu's league page: the league table or the world ranking map, and the two buttons that switch between
/// them. It always opens on the table; the button of the panel on show cannot be pressed and is lit as the chosen
/// one, in the chosen colour, where the other is drawn plain, in white.
class CLeagueTabContent final : public CMainMenuHudTabContent, public IHudInitializedListener
{
public:
    static constexpr float ButtonsStartScale = 0.5f;
    static constexpr float ButtonsScaleDelay = 0.1f;
    static constexpr float ButtonsScaleDuration = 0.32f;

    void OnHudInitialized(CGameModeHudBase& parentHud) override;
    void Show() override;

    void ShowPlayerRankContent();
    void ShowWorldRankContent();

    CLeagueLeaderboardPanel& LeagueLeaderboardPanel() const;
    CLeagueWorldRankingPanel& LeagueWorldRankingPanel() const;
    bool IsWorldRankShown() const { return _isWorldRankShown; }

private:
    void SetActiveButton(const SLeagueTabButton& button, bool active);
    Platform::CTask<> PlayButtonsAnimation();

    Platform::CRef<CLeagueLeaderboardPanel> _leaderboardPanel;
    Platform::CRef<CLeagueWorldRankingPanel> _worldRankingPanel;
    SLeagueTabButton _playerRankButton;
    SLeagueTabButton _worldRankButton;
    SViewContent _buttonsContent;
    /// The tint of the button whose panel is on show.
    Platform::SColor _disabledButtonColor{1, 0.69f, 0.125f, 1};

    bool _isWorldRankShown = false;

    AUTHORED_FIELDS_EXTEND(CLeagueTabContent, CMainMenuHudTabContent, _leaderboardPanel, _worldRankingPanel, _playerRankButton,
                           _worldRankButton, _buttonsContent, _disabledButtonColor)
};

} // namespace Morvik
