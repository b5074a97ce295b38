/*
 * Shows the objective banner once per mission start, when the loading screen has gone. Construct
 * records the banner's authored look and hides it; the loading signal then decides whether this
 * mission gets the banner and starts PlayAnimation, which paints text and colours before anything
 * fades in. The recorded sprite and colour are what let an ordinary mission follow a hostage
 * mission without keeping its look. The boss panel choice sits in a resolver of its own, so the
 * decision is made in one place.
 */
#include "game/ui/gameplay/objectives/MissionObjective.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"
#include "data/values/ETutorialType.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/shell/translation/TranslationProvider.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;

REGISTER_COMPONENT(CMissionObjective);

// The hostage check comes first and outweighs the type: a Survive mission with a hostage gets the
// objective banner, one without gets the boss banner.
bool CMissionObjectivePanelResolver::UsesBossPanel(const CGamePlayMode& mission)
{
    if (mission.MissionVariantConfig().IsHostageMission())
    {
        return false;
    }
    EMissionType type = mission.MissionConfig().Type();
    return type == EMissionType::Bosses || type == EMissionType::Survive;
}

void CMissionObjective::Inject(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus, CTranslationProvider& translations,
                               CUser& user)
{
    _gameModeManager = &gameModeManager;
    _eventBus = &eventBus;
    _translations = &translations;
    // Points at a member of the provider, so it is valid only as long as the provider lives.
    _translation = &translations.Translation;
    _user = &user;
}

void CMissionObjective::Construct()
{
    // Read before any repaint can change them, or a hostage look would be stored as the default.
    _defaultBannerSprite = _bannerImage->SpriteName();
    _defaultHeaderColor = _headerText->Color();
    _eventBus->Subscribe(this, &CMissionObjective::OnLoadingScreenHidden);
    HideContent();
}

void CMissionObjective::HideContent()
{
    _canvasGroup->SetAlpha(0);
}

void CMissionObjective::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    if (!mission || mission->MissionConfig().Type() == EMissionType::Duel)
    {
        return;
    }
    // Clears whatever an earlier banner left showing, even when this mission turns out not to play
    // one.
    HideContent();
    if (!CMissionObjectivePanelResolver::UsesBossPanel(*mission) &&
        _user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission, 1))
    {
        _animation = PlayAnimation();
    }
}

// With the default times the banner waits 0.6 seconds, fades in over 0.5, holds for 4 and fades
// out over 0.5, so it lasts at least 5.6 seconds, and longer if the wave outlasts the fade in.
CTask<> CMissionObjective::PlayAnimation()
{
    RepaintObjectiveTitleText();
    // Real time: the banner plays on however the mission's clock runs.
    co_await DelayUnscaled(_showAnimateDelay);
    CCanvasGroup* group = _canvasGroup.Get();
    // The title waves in while the band fades in, so the band never stands empty. The wave shrinks the letters at
    // the end of this frame, while the band is still clear, so the whole title never flashes up first.
    CTask<> wave = _titleBodyAnimator->PlayAnim();
    // The repaint left the title at zero alpha, so it has to be raised here or the band would fade
    // in without its text.
    _titleText->SetAlpha(1);
    co_await TweenFade(*group, 1, _fadeContentAnimateDuration).SetUnscaled();
    // The wave has been running beside the fade; waiting for it here starts the hold only when
    // both are done.
    co_await wave;
    co_await DelayUnscaled(_showTimeDuration);
    co_await TweenFade(*group, 0, _fadeContentAnimateDuration).SetUnscaled();
}

void CMissionObjective::RepaintObjectiveTitleText()
{
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    // With no mission running, the text and look stay as they were.
    if (!mission)
    {
        return;
    }
    bool hostage = mission->MissionVariantConfig().IsHostageMission();
    _titleText->SetValue(GetObjectiveTitle(*mission, hostage));
    // Keeps the new title unseen until PlayAnimation raises it together with the wave.
    _titleText->SetAlpha(0);
    RepaintObjectiveVisual(hostage);
}

std::optional<std::string> CMissionObjective::GetObjectiveTitle(const CGamePlayMode& mission, bool hostageMission) const
{
    if (hostageMission)
    {
        return _translation->GetText("Mission.Objective.Hostage");
    }
    return _translations->GetMissionObjectiveText(mission.MissionConfig().Type());
}

void CMissionObjective::RepaintObjectiveVisual(bool hostageMission)
{
    // A hostage mission with no sprite of its own keeps the default banner, but its header still
    // takes the hostage colour. Both branches set a value, so each repaint undoes the one before.
    _bannerImage->SetSpriteName(hostageMission && !_hostageBannerSprite.empty() ? _hostageBannerSprite : _defaultBannerSprite);
    _headerText->SetColor(hostageMission ? _hostageHeaderColor : _defaultHeaderColor);
}

} // namespace Morvik
