/*
 * Shows a timed banner with the mission's objective once the loading screen is hidden, for
 * missions that use the boss panel. Initialize records the line materials and subscribes to the
 * events. OnLoadingScreenHidden then fills in the texts and starts PlayAnimationAsync, which swaps
 * the materials for the length of the banner. A language change refreshes the texts through the
 * same RefreshTitle, without replaying the banner.
 */
#include "game/ui/gameplay/objectives/BossObjectivePanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"
#include "data/missions/MissionWave.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/gameplay/objectives/MissionObjective.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;
using ServerData::EMissionWaveType;

REGISTER_COMPONENT(CBossObjectivePanel);

namespace Detail
{

/// The skull on either side of a boss mission's objective.
constexpr const char* BossSkullTag = "<sprite name=\"ui/hud/skull\">";

} // namespace Detail

void CBossObjectivePanel::Inject(IGameModeManager& gameModeManager, OrvaneEngine::ITranslation& translation,
                                 OrvaneEngine::IEventBus& eventBus)
{
    _gameModeManager = &gameModeManager;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CBossObjectivePanel::Initialize()
{
    // Read before any banner swaps the materials, since ResetLineMaterials puts these names back.
    _topLineDefaultMaterial = _topLineBg->MaterialName();
    _bottomLineDefaultMaterial = _bottomLineBg->MaterialName();
    _eventBus->Subscribe(this, &CBossObjectivePanel::OnLoadingScreenHidden);
    // Ends with the panel.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RefreshTitle(); });
    SetVisible(false);
}

std::string CBossObjectivePanel::Translate(std::string_view key) const
{
    // A key without a translation gives an empty text, not the key.
    return _translation->GetText(key).value_or(std::string());
}

void CBossObjectivePanel::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    if (!mission)
    {
        return;
    }
    // Hidden for each mission, so a banner from before does not stay up when this one does not use
    // the panel.
    SetVisible(false);
    if (CMissionObjectivePanelResolver::UsesBossPanel(*mission))
    {
        RefreshTitle();
        // Ends a banner still running, so that two runs do not drive the same alpha and materials.
        _animation.Cancel();
        _animation = PlayAnimationAsync();
    }
}

void CBossObjectivePanel::RefreshTitle()
{
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    // A language change can come while no gameplay mode is running; there is then no objective to
    // show.
    if (!mission)
    {
        return;
    }
    if (mission->MissionConfig().Type() == EMissionType::Survive)
    {
        RefreshSurviveTitle();
    }
    else
    {
        RefreshBossTitle(*mission);
    }
}

void CBossObjectivePanel::RefreshSurviveTitle()
{
    _titleText->SetValue(Translate("Mission.Objective"));
    _subtitleText->SetValue(Translate(Format("Mission.Objective.{0}", static_cast<int>(EMissionType::Survive))));
}

void CBossObjectivePanel::RefreshBossTitle(const CGamePlayMode& mission)
{
    // Stays 0 when no wave below matches, and the subtitle key then ends in ".0".
    int waveType = 0;
    for (const auto& event : mission.MissionVariantConfig().MissionEvents())
    {
        // Mission events of other kinds give null here and are passed over.
        auto* wave = dynamic_cast<const ServerData::CMissionWave*>(event.get());
        if (!wave)
        {
            continue;
        }
        EMissionWaveType type = wave->WaveType();
        // The first wave of one of these types decides the subtitle; later ones are not looked at.
        if (type == EMissionWaveType::PrisonEscape || type == EMissionWaveType::BossFight || type == EMissionWaveType::TargetElimination)
        {
            waveType = static_cast<int>(type);
            break;
        }
    }
    std::string skull = Detail::BossSkullTag;
    _titleText->SetValue(skull + " " + Translate(Format("Mission.Objective.{0}", static_cast<int>(EMissionType::Bosses))) + " " + skull);
    _subtitleText->SetValue(Translate(Format("Mission.BossObjective.SubTitle.{0}", waveType)));
}

CTask<> CBossObjectivePanel::FadeTo(float alpha)
{
    CCanvasGroup* group = _canvasGroup.Get();
    // Starts from the present alpha, so a fade begun partway does not jump. It runs on unscaled
    // time, as the delay between the fades does.
    co_await TweenFloat(*this, group->Alpha(), alpha, 0.42f, [group](float value) { group->SetAlpha(value); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

CTask<> CBossObjectivePanel::PlayAnimationAsync()
{
    SetVisible(false);
    // Kept invisible while the panel fades in, then shown just before its own animation plays.
    _subtitleText->SetAlpha(0);
    // An empty name means the line keeps its default material.
    if (!_topLineMaterialBg.empty())
    {
        _topLineBg->SetMaterialName(_topLineMaterialBg);
    }
    if (!_bottomLineMaterialBg.empty())
    {
        _bottomLineBg->SetMaterialName(_bottomLineMaterialBg);
    }
    // A cut-short banner is hidden and its lines put back.
    bool finished = false;
    // Runs however the coroutine ends, by finishing or by being cancelled at one of the awaits.
    // The flag is declared before the guard because the guard's lambda reads it by reference while
    // the locals are destroyed in reverse order.
    CScopeGuard cleanUp(
        [this, &finished]
        {
            // Ended with the panel, whose lines may be gone already: nothing is left to put back.
            if (!IsAlive())
            {
                return;
            }
            // After a full run the last fade has already brought the alpha to 0, so only a
            // cut-short one is hidden here. The materials are restored in both cases.
            if (!finished)
            {
                SetVisible(false);
            }
            ResetLineMaterials();
        });
    co_await FadeTo(1);
    _subtitleText->SetAlpha(1);
    co_await _subtitleTextAnim->PlayAnim();
    co_await DelayUnscaled(_showTimeDuration);
    co_await FadeTo(0);
    // Set after the last await, so a run stopped at any earlier point still counts as unfinished.
    finished = true;
}

void CBossObjectivePanel::ResetLineMaterials()
{
    _topLineBg->SetMaterialName(_topLineDefaultMaterial);
    _bottomLineBg->SetMaterialName(_bottomLineDefaultMaterial);
}

} // namespace Morvik
