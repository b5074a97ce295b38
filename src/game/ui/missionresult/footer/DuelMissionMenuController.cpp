/*
 * Connects the success footer to the duel result screen, booking rewards with particles and
 * counting the labels up. SetWinnerStatus stores the outcome and fills the multiplier viewers; a
 * claim then goes through the footer's reward handler, with or without a multiplier.
 * ReturnToMainMenu reads the stored outcome again to decide whether the duel is recorded as a win,
 * so the status has to be set before leaving. Rewards come from the handler and headshots from the
 * footer's results data.
 */
#include "game/ui/missionresult/footer/DuelMissionMenuController.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Duel.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;

namespace DuelControllerDetail
{
// An unset holder becomes a default particle source, so a claim can be made without that piece of
// the layout. The overload below does the same for a null object.
SParticleSource SourceOf(const COptionalRef<CRectTransform>& rect)
{
    return rect ? SParticleSource(rect->Object()) : SParticleSource();
}

SParticleSource SourceOf(CObject* object)
{
    return object ? SParticleSource(*object) : SParticleSource();
}

// Rounds down: 75 at 2.5 is 187.5 and becomes 187.
int Multiplied(int count, float multiplier)
{
    return static_cast<int>(std::floor(static_cast<float>(count) * multiplier));
}
} // namespace DuelControllerDetail

REGISTER_COMPONENT(CDuelMissionMenuController);

void CDuelMissionMenuController::Inject(IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, CUser& user,
                                        IGameLoader& gameLoader)
{
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
    _user = &user;
    _gameLoader = &gameLoader;
}

int CDuelMissionMenuController::HeadshotCount() const
{
    const CMissionResultsData* results = _footer->ResultsData();
    // Without results data the count is 0, which also keeps the headshot line out of
    // SetWinnerStatus.
    return results ? results->HeadshotProgress.second : 0;
}

void CDuelMissionMenuController::SetWinnerStatus(bool isWinner)
{
    _isWinner = isWinner;
    auto& rewards = _footer->RewardHandler();
    std::vector<SRewardMultiplierData> lines;
    // This order is the order of the lines in the viewers: league, main, boss. Null and zero
    // rewards get no line.
    for (const auto& reward : {rewards.LeagueReward(), rewards.Reward(), rewards.BossReward()})
    {
        if (reward && reward->Count() != 0)
        {
            lines.emplace_back(reward->Id(), RewardTextIcon(reward->Id()), reward->Count());
        }
    }
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    // The headshot line needs a current mode, an active event, the remote switch and at least one
    // headshot. The mode pointer is tested first because it may be null.
    if (mode && mode->HeadshotManiaEventState().first == EHeadshotManiaEventState::Active &&
        _remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue && HeadshotCount() > 0)
    {
        // Headshots carry an empty value id, so this line is told apart by its icon and count.
        lines.emplace_back(ServerData::EValueEntity{}, HeadshotTextIcon(), HeadshotCount());
    }
    // The setting is a whole number, so the viewers start from a multiplier without a fraction.
    const float multiplier = static_cast<float>(_remoteConfig->GetValue(ERemoteConfigKey::RewardedAdMultiplierOnMissionEnd).IntValue);
    for (const auto& viewer : _multiplierRewardsViewers)
    {
        viewer->SetRewards(lines);
        viewer->Repaint(multiplier);
    }
}

void CDuelMissionMenuController::AddTotalRewards()
{
    using namespace DuelControllerDetail;
    // The sources are matched by position: main, boss, league, then a fourth left empty here. The
    // boss place is empty too, so only the main and league rewards are given a starting point.
    _footer->RewardHandler().ClaimReward({SourceOf(_totalParticlesSource), {}, SourceOf(_starsParticlesHolder), {}});
}

void CDuelMissionMenuController::CountUp(OrvaneEngine::CUiComponentText& text, int from, int to, const std::string& icon)
{
    // The label is captured by reference and has to outlive the 0.2 second tween; the icon is
    // copied because the caller's string may be a temporary.
    CTweenExtensions::TweenValue(this, from, to, 0.2f, [&text, icon](int value) { text.SetValue(Format("{0} {1}", icon, value)); }, 0, {})
        .Forget();
}

void CDuelMissionMenuController::AddTotalRewardsWithMultiplier(float multiplier)
{
    using namespace DuelControllerDetail;
    auto& rewards = _footer->RewardHandler();
    auto* variant = _footer->CurrentVariant();
    // Layouts other than 0 supply their own particle holders, boss included, and return before the
    // duel labels are counted up. A missing variant falls through to those labels.
    if (variant && variant->AbTestVariant() != 0)
    {
        rewards.ClaimRewardWithMultiplier({SourceOf(variant->NormalRewardParticleHolder()),
                                           SourceOf(variant->BossRewardParticleHolder()),
                                           SourceOf(variant->LeagueRewardParticleHolder()),
                                           {}},
                                          multiplier);
        return;
    }
    if (const auto& main = rewards.Reward(); main && _totalRewardText)
    {
        // A main reward of 40 at a multiplier of 2 counts from 40 to 80.
        CountUp(*_totalRewardText, main->Count(), Multiplied(main->Count(), multiplier), RewardTextIcon(main->Id()));
    }
    // Skips the headshot label when its holder is hidden in the scene. The count here drives only
    // the text; the claim below receives the multiplier, not this number.
    if (_remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue && _headshotsHolder &&
        _headshotsHolder->ActiveInHierarchy() && _headshotsRewardText)
    {
        CountUp(*_headshotsRewardText, HeadshotCount(), Multiplied(HeadshotCount(), multiplier), HeadshotTextIcon());
    }
    if (const auto& league = rewards.LeagueReward(); league && _starsRewardText)
    {
        CountUp(*_starsRewardText, league->Count(), Multiplied(league->Count(), multiplier), RewardTextIcon(league->Id()));
    }
    rewards.ClaimRewardWithMultiplier({SourceOf(_totalParticlesSource), {}, SourceOf(_starsParticlesHolder), {}}, multiplier);
}

void CDuelMissionMenuController::ReturnToMainMenu()
{
    // PENDING: the duel result menu's own return to the main menu, which closes it first.
    _gameLoader->LoadGameModeAsync(std::make_shared<CMainMenuGameMode>(), true).Forget();
    CDuel& duel = _user->PlayModes().GetDuel();
    // A new player's duel is recorded as a win even after a loss. This runs without waiting for
    // the menu load started above, whose task is not awaited.
    if (_isWinner || duel.IsNewPlayer())
    {
        duel.RecordWin();
    }
}

} // namespace Morvik
