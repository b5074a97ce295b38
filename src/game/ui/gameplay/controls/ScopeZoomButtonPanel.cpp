/*
 * Lets the player change the stored scope zoom level by tap or wheel, and points a tutorial hand
 * at the button in chosen missions. Both inputs end in SelectLevel, which writes a user variable;
 * the label is redrawn from that variable's change signal. A remote configuration value decides
 * whether the panel works at all, and it is read again at several moments because it can arrive
 * late. The missions whose hand was already shown are kept in another user variable as a list of
 * tokens.
 */
#include "game/ui/gameplay/controls/ScopeZoomButtonPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/gameplay/HudPanel.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using ServerData::EGlobalVariable;

REGISTER_COMPONENT(CScopeZoomButtonPanel);

void CScopeZoomButtonPanel::Inject(ServerData::CScopeZoomConfig& scopeZoomConfig, IGameModeManager& gameModeManager,
                                   IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _scopeZoomConfig = &scopeZoomConfig;
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _user = &user;
}

void CScopeZoomButtonPanel::Initialize()
{
    _zoomButton->SetAction([this] { OnZoomButtonClick(); });
    _eventBus->Subscribe(this, &CScopeZoomButtonPanel::OnGameModeActivated);
    _eventBus->Subscribe(this, &CScopeZoomButtonPanel::OnLoadingScreenHidden);
    _eventBus->Subscribe(this, &CScopeZoomButtonPanel::OnGlobalVariableChanged);
    _eventBus->Subscribe(this, &CScopeZoomButtonPanel::OnMissionEnd);
    _eventBus->Subscribe(this, &CScopeZoomButtonPanel::OnZoomSwitch);
    _eventBus->Subscribe(this, &CScopeZoomButtonPanel::OnZoomWheel);
    RefreshEnabledState();
}

void CScopeZoomButtonPanel::RefreshEnabledState()
{
    // Zero turns the panel off, any other value turns it on. The label is refreshed in both cases.
    _isEnabled = _remoteConfig->GetValue(ERemoteConfigKey::ScopeZoomVariant).IntValue != 0;
    SetEnableCanvasGroup(*_canvasGroup, _isEnabled);
    RefreshLevelText();
}

void CScopeZoomButtonPanel::OnPointerEnter(SPointerEventData&)
{
    SetHovered(true);
}

void CScopeZoomButtonPanel::OnPointerExit(SPointerEventData&)
{
    SetHovered(false);
}

void CScopeZoomButtonPanel::SetHovered(bool hovered)
{
    // Repeated enter or exit events are swallowed, so listeners hear only real changes of the
    // hover state.
    if (hovered == _isHovered)
    {
        return;
    }
    _isHovered = hovered;
    _eventBus->Send(CScopeZoomButtonHoverSignal(hovered));
}

void CScopeZoomButtonPanel::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // A hand left from the previous mode goes away whatever the new mode is, while the enabled
    // state is read again only for a gameplay mode.
    TryHideHand();
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        RefreshEnabledState();
    }
}

void CScopeZoomButtonPanel::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    // The first mission of a new player loads while the game boots, before the remote configuration has come:
    // its value is read again once the mission is on screen.
    RefreshEnabledState();
    // Comes after the refresh because the hand is shown only when the panel is enabled.
    TryActivateHand();
}

void CScopeZoomButtonPanel::OnMissionEnd(const CMissionEndSignal&)
{
    TryHideHand();
}

void CScopeZoomButtonPanel::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    // Zooming in dismisses the hand; zooming out leaves it as it is.
    if (signal.IsZoomIn)
    {
        TryHideHand();
    }
}

void CScopeZoomButtonPanel::OnGlobalVariableChanged(const CGlobalVariableChangedSignal& signal)
{
    // The label follows the variable itself, so a change made outside this panel shows up too.
    if (signal.ChangedVariable == EGlobalVariable::ScopeZoomLevel)
    {
        RefreshLevelText();
    }
}

int CScopeZoomButtonPanel::GetCurrentLevel() const
{
    // The stored number is clamped, so a value outside the configured levels still gives a usable
    // one.
    return _scopeZoomConfig->ClampLevel(_user->GlobalVariables().GetOrCreate(EGlobalVariable::ScopeZoomLevel).IntValue());
}

void CScopeZoomButtonPanel::RefreshLevelText()
{
    float multiplier = _scopeZoomConfig->GetZoomOption(GetCurrentLevel()).DisplayMultiplier;
    _levelText->SetValue(FormatDisplayMultiplier(multiplier) + "x");
}

std::string CScopeZoomButtonPanel::FormatDisplayMultiplier(float multiplier)
{
    // Whole multipliers lose their decimals: 4 gives "4", while 2.5 gives "2.50". The tolerance
    // grows with the value, about 0.000004 at 4, so a tiny float error does not turn "4" into
    // "4.00". At zero the tolerance is zero too, which is why the comparison includes equality.
    float whole = std::round(multiplier);
    float tolerance = 1e-6f * std::max(std::abs(multiplier), std::abs(whole));
    if (std::abs(multiplier - whole) <= tolerance)
    {
        return std::to_string(static_cast<int>(whole));
    }
    return FormatNumber(multiplier, "F2");
}

void CScopeZoomButtonPanel::OnZoomButtonClick()
{
    SelectLevel(_scopeZoomConfig->GetNextLevel(GetCurrentLevel()));
}

void CScopeZoomButtonPanel::OnZoomWheel(const CScopeZoomWheelSignal& signal)
{
    // Turns made while the panel is off are not collected, so they cannot cause a step later.
    if (!_isEnabled)
    {
        return;
    }
    // A turn the other way starts afresh, so the first notch back always steps.
    if (_wheelNotches * signal.Notches < 0.0f)
    {
        _wheelNotches = 0;
    }
    // Fractions add up until they make a whole notch: three turns of 0.4 give 1.2, which is one
    // step with 0.2 carried over. A turn of -1 then clears the 0.2 and steps back at once; without
    // the reset it would leave -0.8 and no step.
    _wheelNotches += signal.Notches;
    // Truncating towards zero treats both directions alike, where rounding down would make a step
    // out of -0.2.
    const int steps = static_cast<int>(std::trunc(_wheelNotches));
    if (steps == 0)
    {
        return;
    }
    _wheelNotches -= static_cast<float>(steps);
    // Unlike a tap, the wheel does not wrap around: a notch past the last level leaves the scope as it is.
    const int current = GetCurrentLevel();
    const int level = _scopeZoomConfig->ClampLevel(current + steps);
    if (level != current)
    {
        SelectLevel(level);
    }
}

void CScopeZoomButtonPanel::SelectLevel(int level)
{
    // The change is announced, and the label follows it from there.
    _user->GlobalVariables().SetVariable(EGlobalVariable::ScopeZoomLevel, level);
    // Sent after the variable is stored, so a listener that reads the variable finds the new
    // level.
    _eventBus->Send(CScopeZoomLevelSelectedSignal(level));
    TryHideHand();
}

std::string CScopeZoomButtonPanel::GetMissionToken(const ServerData::CMissionId& missionId)
{
    // Mission 12 with variant 3 becomes "12_3".
    return Format("{0}_{1}", static_cast<int>(missionId.Id()), static_cast<int>(missionId.VariantId()));
}

bool CScopeZoomButtonPanel::WasHandShown(const ServerData::CMissionId& missionId) const
{
    const std::string& shown = _user->GlobalVariables().GetOrCreate(EGlobalVariable::ScopeZoomHandShownMissions).StringValue();
    const std::string token = GetMissionToken(missionId);
    // Walks the list token by token and compares whole tokens, as a plain text search for "2_1"
    // would also match inside "12_1". An empty list skips the loop.
    for (std::string_view rest = shown; !rest.empty();)
    {
        auto end = rest.find(';');
        // For the last token there is no separator, and substr then takes all that remains.
        if (rest.substr(0, end) == token)
        {
            return true;
        }
        if (end == std::string_view::npos)
        {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return false;
}

void CScopeZoomButtonPanel::MarkHandShown(const ServerData::CMissionId& missionId)
{
    auto& variables = _user->GlobalVariables();
    const std::string& shown = variables.GetOrCreate(EGlobalVariable::ScopeZoomHandShownMissions).StringValue();
    std::string token = GetMissionToken(missionId);
    // The first token is stored bare and later ones follow a semicolon: "12_3", then "12_3;7_1".
    // Nothing here looks for duplicates; TryActivateHand checks WasHandShown before calling.
    variables.SetVariable(EGlobalVariable::ScopeZoomHandShownMissions, shown.empty() ? token : shown + ";" + token);
}

void CScopeZoomButtonPanel::TryActivateHand()
{
    // A hand already up is not announced again, which also keeps its mission from being marked
    // twice.
    if (_isHandActive || !_isEnabled)
    {
        return;
    }
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    if (!mission || !_scopeZoomConfig->IsTutorialHandMission(mission->MissionId()) || WasHandShown(mission->MissionId()))
    {
        return;
    }
    // Marked when shown, not when used: the hand comes once per mission for the player's lifetime.
    MarkHandShown(mission->MissionId());
    _isHandActive = true;
    auto target = std::make_shared<CTutorialRectTarget>(Object().RequireComponent<CRectTransform>());
    _eventBus->Send(CShowTutorialHandSignal(target).SetAnchoredOffset(_tutorialHandOffset.x, _tutorialHandOffset.y).SetFlipX());
}

void CScopeZoomButtonPanel::TryHideHand()
{
    // The hide signal goes out only for a hand this panel raised, and once for each, so calling
    // this from many places is harmless.
    if (!_isHandActive)
    {
        return;
    }
    _isHandActive = false;
    _eventBus->Send(CHideTutorialHandSignal{});
}

} // namespace Morvik
