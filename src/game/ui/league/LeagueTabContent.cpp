/*
 * Switches the league tab between two panels that are never left visible together once a switch
 * has finished. Both switching methods follow the same path: record the choice, swap the panels,
 * restyle the two buttons, then announce the change on the event bus. Show resets the choice to
 * the table each time, so a caller that wants the world map must ask for it after Show.
 */
#include "game/ui/league/LeagueTabContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/ui/league/table/LeagueLeaderboardPanel.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/league/worldmap/LeagueWorldRankingPanel.h"

namespace Morvik
{

void CLeagueTabContent::OnHudInitialized(CGameModeHudBase&)
{
    _playerRankButton.Button->SetAction([this] { ShowPlayerRankContent(); });
    _worldRankButton.Button->SetAction([this] { ShowWorldRankContent(); });
}

CLeagueLeaderboardPanel& CLeagueTabContent::LeagueLeaderboardPanel() const
{
    return *_leaderboardPanel;
}

CLeagueWorldRankingPanel& CLeagueTabContent::LeagueWorldRankingPanel() const
{
    return *_worldRankingPanel;
}

void CLeagueTabContent::Show()
{
    CMainMenuHudTabContent::Show();
    // The animation runs on its own while Show continues, tied to the cancellation token and to
    // this object's lifetime.
    PlayButtonsAnimation().CancelledBy(CtsProvider().Token()).OwnedBy(*this).Forget();
    ShowPlayerRankContent();
}

void CLeagueTabContent::ShowPlayerRankContent()
{
    // Set before the signal goes out, so that a listener asking IsWorldRankShown gets the new
    // answer.
    _isWorldRankShown = false;
    _leaderboardPanel->SetVisible(true);
    _worldRankingPanel->SetVisible(false);
    SetActiveButton(_playerRankButton, false);
    SetActiveButton(_worldRankButton, true);
    EventBus().Send(CLeagueTabContentPanelSwitchedSignal());
}

void CLeagueTabContent::ShowWorldRankContent()
{
    _isWorldRankShown = true;
    _worldRankingPanel->SetVisible(true);
    _leaderboardPanel->SetVisible(false);
    SetActiveButton(_worldRankButton, false);
    SetActiveButton(_playerRankButton, true);
    EventBus().Send(CLeagueTabContentPanelSwitchedSignal());
}

void CLeagueTabContent::SetActiveButton(const SLeagueTabButton& button, bool active)
{
    // Here active means pressable, not chosen. With the table on show, _playerRankButton gets
    // false: the amber tint, no presses and its Chosen face at alpha 1, while _worldRankButton
    // gets white, presses and alpha 0.
    const Platform::SColor color = active ? Platform::SColor::White() : _disabledButtonColor;
    for (const auto& image : button.Images)
    {
        image->SetColor(color, true);
    }
    button.Text->SetColor(color, true);
    button.Button->SetInteractable(active);
    // The panel on show lights its button; greying it alone made the chosen one read as the one to press.
    if (auto* chosen = button.Chosen.Get())
    {
        chosen->SetAlpha(active ? 0.0f : 1.0f);
    }
}

Platform::CTask<> CLeagueTabContent::PlayButtonsAnimation()
{
    Platform::CTransform& buttons = _buttonsContent.RectTransform().Object().Transform();
    // However it ends (a reset of the game cancels it), the buttons are left at their full size.
    Platform::CScopeGuard full([&buttons] { buttons.SetLocalScale(Platform::vec3(1)); });
    // The half size is set now rather than by the tween, so the buttons are already small during
    // the 0.1 s delay; they reach full size 0.42 s after the start.
    buttons.SetLocalScale(Platform::vec3(ButtonsStartScale));
    co_await Platform::TweenScale(buttons, 1.0f, ButtonsScaleDuration).SetDelay(ButtonsScaleDelay).SetEase(Platform::EEase::OutCubic);
}

REGISTER_COMPONENT(CLeagueTabContent);

} // namespace Morvik
