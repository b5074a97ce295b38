/*
 * Turns hit signals into three texts and a timed fade of one canvas group. A shot signal arms the
 * panel, and hits are described until one strikes an agent, which disarms it until the next shot.
 * ShowHitInfo composes the texts and starts the ShowPanel coroutine, replacing a show still in
 * progress. The run counter tells a stopped show whether a newer one owns the panel or whether it
 * must hide the panel itself.
 */
#include "game/ui/gameplay/PlayerHitInfo.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/EBodyPart.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/modes/GameModeManager.h"
#include "game/shell/translation/TranslationProvider.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EBodyPart;

REGISTER_COMPONENT(CPlayerHitInfo);

namespace
{

/// The headshot event's state while it runs.
constexpr int HeadshotManiaActive = 1;

bool IsExplosive(EDamageSourceType type)
{
    return type == EDamageSourceType::Explosion || type == EDamageSourceType::ExplosionAmmo;
}

} // namespace

void CPlayerHitInfo::Inject(CTranslationProvider& translations, IGameModeManager& gameModeManager, OrvaneEngine::ICtsProvider& ctsProvider,
                            OrvaneEngine::IEventBus& eventBus)
{
    _translations = &translations;
    _translation = &translations.Translation;
    _gameModeManager = &gameModeManager;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CPlayerHitInfo::Initialize()
{
    _eventBus->Subscribe(this, &CPlayerHitInfo::ShowHitInfo);
    _eventBus->Subscribe(this, &CPlayerHitInfo::OnMorvikShoot);
    HideImmediate();
}

void CPlayerHitInfo::OnHudActive(bool)
{
    // Runs whether the HUD turns on or off, so a hit from before the change does not stay on
    // screen.
    CancelRunningAnimation();
    HideImmediate();
}

void CPlayerHitInfo::OnMorvikShoot(const CShootSignal&)
{
    // Each shot starts with a clean slate: a vehicle blast remembered from the previous shot must
    // not name this one's.
    _isProcessShoot = true;
    _isVehicleBlast = false;
}

std::string CPlayerHitInfo::BlastSourceText() const
{
    return Translate(_isVehicleBlast ? "HitInfo.VehicleBlast" : "General.ExplosiveBarrel");
}

std::string CPlayerHitInfo::Translate(std::string_view key) const
{
    // A key with no translation is shown as the key itself.
    return _translation->GetText(key).value_or(std::string(key));
}

void CPlayerHitInfo::ShowHitInfo(const CTargetHitSignal& signal)
{
    // An enemy's bullet is not the player's shot.
    if (signal.DamageSourceType == EDamageSourceType::Agent)
    {
        return;
    }
    if (signal.Distance > 0)
    {
        _metersTextInfo->SetValue(FormatNumber(signal.Distance, "F1") + "m");
    }
    if (signal.IsExplosionOnVehicle)
    {
        _isVehicleBlast = true;
    }
    // The distance and the vehicle blast above are noted even for a hit that is not described, so
    // they can still serve a later hit of the same shot.
    if (!_isProcessShoot)
    {
        return;
    }
    // Only the first agent a shot strikes is described.
    if (signal.IsAgentHit)
    {
        // Hits on anything else leave the shot armed: when a barrel goes up and its blast then
        // kills an agent, the kill replaces the barrel's text.
        _isProcessShoot = false;
    }
    // An event headshot switches these two texts off in ShowPanel, so each new hit has to switch
    // them on again.
    _metersTextInfo->SetActive(true);
    _bodyTextInfo->SetActive(true);
    HideImmediate();

    std::string body;
    if (signal.IsAgentHit && signal.DamageSourceType == EDamageSourceType::Player)
    {
        body = signal.IsParachuteHit ? std::string(NoBodyPartText) : _translations->GetSimplifyBodyPartName(signal.HitPart);
    }
    else if (signal.IsDroneHit)
    {
        body = Translate("Mission.Drone");
    }
    else if (IsExplosive(signal.DamageSourceType))
    {
        body = BlastSourceText();
    }

    _hitMessage.clear();
    // Death is tested first, so a fatal hit reads as a kill whatever the blocked flag says.
    if (signal.CurrentState == EAgentState::Dead)
    {
        _hitMessage = Translate(signal.AgentType == EAgentType::Driver ? "Mission.Bonus.Driver" : "General.Kill");
    }
    else if (signal.IsAgentHit)
    {
        _hitMessage = Translate(signal.IsBlockedHit ? "HitInfo.Blocked" : "HitInfo.Injury");
    }
    else if (!signal.IsDroneHit)
    {
        // A blast with no kill (a barrel going up, or one on a vehicle): that is what was hit. A drone that survives
        // a hit stays the drone.
        body = BlastSourceText();
    }
    _bodyTextInfo->SetValue(body);

    // Tags add up in the order of the checks below: a kill by a long shot to the head reads as
    // kill, long shot, headshot, joined by dashes.
    auto tag = [this](std::string_view key)
    {
        _hitMessage += " - ";
        _hitMessage += Translate(key);
    };
    if (signal.Distance > ServerData::CCampaignRewardsResultConfig::LongShotInMeters)
    {
        tag("HitInfo.LongShot");
    }
    if (signal.IsMovingTargetHit())
    {
        tag("HitInfo.Moving");
    }
    if (signal.HitPart == EBodyPart::Head)
    {
        tag("HitInfo.Headshot");
    }
    if (IsExplosive(signal.DamageSourceType))
    {
        tag("HitInfo.ExplosiveKill");
    }
    _injuryTextInfo->SetValue(Format("{0}", _hitMessage));

    // A newer hit restarts the show without hiding it.
    auto previous = std::move(_show);
    _show = ShowPanel(signal);
    if (_ctsProvider)
    {
        _show.CancelledBy(_ctsProvider->Token());
    }
    // The old show is cancelled only after its successor has been created, so its guard can see
    // that the run number has moved on and leave the panel alone.
    previous.Cancel();
    _show.Forget();
}

// The signal is taken by value because the coroutine outlives the handler call whose reference it
// came from.
CTask<> CPlayerHitInfo::ShowPanel(CTargetHitSignal signal)
{
    CObject* texts[] = {&_bodyTextInfo->Object(), &_metersTextInfo->Object(), &_injuryTextInfo->Object()};
    for (auto* text : texts)
    {
        text->Transform().SetLocalScale(vec3(0));
    }
    CCanvasGroup& group = *_canvasGroup;
    const int run = ++_showRun;
    // Declared before the guard that refers to it: locals are destroyed in reverse order, so the
    // flag still exists when the guard runs.
    bool finished = false;
    CScopeGuard hideWhenStopped(
        [this, &finished, run]
        {
            // Ended by the game's reset rather than by a newer hit: nothing stays on screen. Ended with the info
            // itself, there is no screen left.
            if (!finished && run == _showRun && IsAlive())
            {
                HideImmediate();
            }
        });
    // Naming the group as target lets HideImmediate find and kill this fade. Unscaled time keeps
    // it going at the same pace when the game's time scale changes.
    co_await TweenFade(group, 1, _fadeAnimateDuration).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(&group);
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    // The mode may have changed during the fade, so the mission is looked up only now and may be
    // missing.
    if (!mission)
    {
        HideImmediate();
        finished = true;
        co_return;
    }
    // During the event an unblocked headshot outside a duel shows the icon in place of the
    // distance and the body part. The injury text stays.
    bool headshotEvent = static_cast<int>(mission->HeadshotManiaEventState().first) == HeadshotManiaActive &&
                         signal.HitPart == EBodyPart::Head && !signal.IsBlockedHit &&
                         mission->MissionConfig().Type() != ServerData::EMissionType::Duel;
    if (headshotEvent && _eventIcon)
    {
        _metersTextInfo->SetActive(false);
        _bodyTextInfo->SetActive(false);
        _eventIcon->SetActive(true);
    }
    // The texts pop up one after another at 0, 0.1 and 0.2 seconds, the last done at 0.4. Nobody
    // awaits them, so they play within the visible time. With the default durations the whole show
    // takes 0.2 + 3 + 0.2 = 3.4 seconds.
    float delay = 0;
    for (auto* text : texts)
    {
        TweenScale(text->Transform(), vec3(1), 0.2f).SetDelay(delay).SetEase(EEase::OutBack).SetUnscaled();
        delay += 0.1f;
    }
    co_await DelayUnscaled(_visibleTimeDuration);
    co_await TweenFade(group, 0, _fadeAnimateDuration).SetEase(EEase::InOutSine).SetUnscaled().SetTarget(&group);
    // Set only after the last wait, so a stop at any earlier one counts as unfinished.
    finished = true;
}

void CPlayerHitInfo::CancelRunningAnimation()
{
    // The run number is left as it is, so the cancelled show still sees itself as the latest and
    // hides the panel.
    auto running = std::move(_show);
    _show = {};
    running.Cancel();
    _isProcessShoot = false;
}

void CPlayerHitInfo::HideImmediate()
{
    // Also runs as a show is cut short while the HUD is torn down, when its parts may be gone already.
    auto* group = _canvasGroup.Get();
    if (!group)
    {
        return;
    }
    // A fade still running would overwrite the zero alpha set below.
    CTweenRunner::Current().KillTweensOf(group);
    if (auto* icon = _eventIcon.Get())
    {
        icon->SetActive(false);
    }
    group->SetAlpha(0);
}

} // namespace Morvik
