/*
 * Paints the player's headshot count, or the no-connection icon when the board has no row for the
 * player. RepaintCountText picks the range and a tween feeds its values to UpdateValueText, which
 * drops repeats. Both share _currentDisplay, the number last written, where -1 means none.
 */
#include "game/ui/headshot/HeadshotEventMenuDisplayCounter.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/ui/headshot/event2/PersonalRewardsProgressbar.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEventMenuDisplayCounter);

void CHeadshotEventMenuDisplayCounter::Inject(CUserFakeEvents& fakeEvents, CPersonalRewardsProgressbar& progressbar)
{
    _fakeEvents = &fakeEvents;
    _progressbar = &progressbar;
}

void CHeadshotEventMenuDisplayCounter::RepaintCountText()
{
    // A roll-up still running would write over whatever is painted below.
    _countUp.Kill();
    const auto& player = _fakeEvents->HeadshotMania().Leaderboard().PlayerPosition();
    if (!player)
    {
        _noWifiIcon->SetActive(true);
        _counterText->SetValue(std::string());
        _currentDisplay = -1;
        return;
    }
    _noWifiIcon->SetActive(false);
    const int headshots = player->HeadshotCount();
    // Returning here also keeps the upper bound of the clamp below at 1 or more, as std::clamp
    // needs.
    if (headshots < 1)
    {
        UpdateValueText(0);
        return;
    }
    // From where the milestones' bar stands, never from above the present count (a new event, a hostile save).
    const int from = std::clamp(_progressbar->CurrentValue(), 0, headshots);
    // Forgetting the shown number makes the start value write and hop even if it is unchanged.
    // With the bar at 10 and 25 headshots the text rolls from 10 to 25; with the bar at 40 it
    // starts at 25.
    _currentDisplay = -1;
    UpdateValueText(from);
    _countUp = Platform::TweenInt(*this, from, headshots, _valueDuration, [this](int value) { UpdateValueText(value); });
}

void CHeadshotEventMenuDisplayCounter::UpdateValueText(int value)
{
    if (value == _currentDisplay)
    {
        return;
    }
    _counterText->SetValue(CValueFormatter::GetValueShort(value));
    _currentDisplay = value;
    _jumper->Jump();
}

} // namespace Morvik
