/*
 * Drives a duel from event bus traffic. Setup fills both records and the clock, the start request
 * switches scoring on, and each time tick puts both records at the same elapsed time. Kills and
 * deaths change the points, and the new totals go out as requests. Mission end sends the player's
 * actions to the server, and deactivating the gameplay mode clears the records, so results have to
 * be read before that. Inject must come before Setup and GetReward, which work through the
 * references it fills.
 */
#include "game/duel/DuelModeHandler.h"

#include "platform/math/Math.h"
#include "engine/events/EventBus.h"
#include "engine/mapper/Mapper.h"
#include "engine/math/Math.h"
#include "engine/menus/IMenuManager.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/campaign/modes/DuelConfig.h"
#include "data/net/hits/DuelHits.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/EconomyVariant.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserNickNameGenerator.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/hits/HitBuilder.h"

namespace Morvik
{

CDuelModeHandler::CDuelModeHandler(OrvaneEngine::IEventBus& eventBus, const ServerData::CCharactersConfigBase& characters,
                                   IGameModeManager& gameModeManager, CUser& user, CHitBuilder& hitBuilder, OrvaneEngine::IMapper& mapper)
    : _eventBus(eventBus),
      _gameModeManager(gameModeManager),
      _user(user),
      _hitBuilder(hitBuilder),
      _mapper(mapper),
      _player(characters),
      _opponent(characters)
{
    _eventBus.AddTaskHandler(this, &CDuelModeHandler::OnStartDuel);
    _eventBus.AddTaskHandler(this, &CDuelModeHandler::OnGetOpponentResult);
    // The subscriptions last beyond a single duel, so each subscribed handler checks _isActive
    // itself before it touches the records.
    _eventBus.Subscribe(this, &CDuelModeHandler::OnGameModeDeactivated);
    _eventBus.Subscribe(this, &CDuelModeHandler::OnPlayerHealthChanged);
    _eventBus.Subscribe(this, &CDuelModeHandler::OnTargetHit);
    _eventBus.Subscribe(this, &CDuelModeHandler::OnGameTimeTick);
    _eventBus.Subscribe(this, &CDuelModeHandler::OnMissionEnd);
    _eventBus.Subscribe(this, &CDuelModeHandler::OnShoot);
    _eventBus.Subscribe(this, &CDuelModeHandler::OnConnectionStatusChanged);
}

void CDuelModeHandler::Inject(COpponentAvatarGenerator& avatarGenerator, OrvaneEngine::IMenuManager& menuManager,
                              CGameModeFactory& gameModeFactory, IRemoteConfig& remoteConfig,
                              CSoftCurrencyInflationHandler& softCurrencyInflation)
{
    _avatarGenerator = &avatarGenerator;
    _menuManager = &menuManager;
    _gameModeFactory = &gameModeFactory;
    _remoteConfig = &remoteConfig;
    _softCurrencyInflation = &softCurrencyInflation;
}

void CDuelModeHandler::Setup()
{
    _player.Setup();
    _opponentAvatar = _avatarGenerator->GenerateNewVisual();
    _opponentName = CUserNickNameGenerator::Generate();
    std::vector<CDuelAction> actions;
    if (auto mode = _gameModeManager.GetGameModeData<CGamePlayMode>(); mode && mode->DuelMatch())
    {
        // The actions are copied out of the mode, so the replay can consume its own list. Without
        // a gameplay mode or a match the list stays empty and the opponent remains at zero points.
        actions = mode->DuelMatch()->Participant.Actions;
    }
    _opponent.Setup(std::move(actions));
    _remainingTime = DuelSeconds;
    // The clock needs both flags: a start request that arrives before Setup marks the duel active,
    // but ticks are ignored until this is set.
    _isSetUp = true;
}

void CDuelModeHandler::OnStartDuel(const CStartDuelRequest& /*request*/)
{
    _isActive = true;
}

EMissionResult CDuelModeHandler::GetMissionResult() const
{
    // Reads the live totals, so the answer can change until the duel ends. Once the records are
    // disposed both sides hold zero and the result is Draw.
    const int player = _player.CurrentPoints();
    const int opponent = _opponent.CurrentPoints();
    if (player < opponent)
    {
        return EMissionResult::Lose;
    }
    return player > opponent ? EMissionResult::Win : EMissionResult::Draw;
}

void CDuelModeHandler::OnGameTimeTick(const CGameTimeTickSignal& signal)
{
    // The clock stops once it has run below zero; the mission end handler ends the duel at its first tick at zero.
    if (!_isActive || !_isSetUp || _remainingTime < 0.0f)
    {
        return;
    }
    _remainingTime -= signal.DeltaTime;
    // The records count time upwards while the clock counts down: with 45.5 seconds left, (60 -
    // 45.5) * 1000 gives 14500 ms. The last tick may overshoot, so elapsed time can end slightly
    // above 60000 and the signal below can carry a small negative value.
    const auto milliseconds = Platform::CheckedCast<std::int64_t>((DuelSeconds - _remainingTime) * 1000.0f);
    // Kills and deaths are stamped with the time set here, so one that happens between two ticks
    // carries the time of the earlier tick.
    _player.SetDuelTime(milliseconds);
    // The opponent's points go out only on a tick that replayed an action; on the others its total
    // has not moved.
    if (_opponent.DuelTimeTick(milliseconds))
    {
        SendPoints(_opponent.CurrentPoints(), false);
    }
    _eventBus.Send(CDuelTimeTickSignal(_remainingTime));
}

void CDuelModeHandler::OnTargetHit(const CTargetHitSignal& signal)
{
    // Only a kill counts, however it came: a bullet, a blast or a burn.
    if (!_isActive || signal.CurrentState != EAgentState::Dead)
    {
        return;
    }
    // OnEnemyKilled returns the new total, not the gain, so the request carries the full score.
    // The opponent's points are sent in the same form.
    SendPoints(_player.OnEnemyKilled(signal.CharacterId, signal.HitPart), true);
}

void CDuelModeHandler::OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal)
{
    // Health at zero or below is taken as a death. Each such signal during a duel costs the
    // penalty and records one more death.
    if (!_isActive || signal.Health > 0.0f)
    {
        return;
    }
    SendPoints(_player.OnPlayerDeath(), true);
}

void CDuelModeHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    // Leaving some other kind of mode must not end the duel. A duel that was set up but never
    // started also returns here: it is not counted as played, and its records stay until the next
    // Setup.
    if (!_isActive || !GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    _isActive = false;
    _isSetUp = false;
    _player.Dispose();
    _opponent.Dispose();
    // Counted when the mode goes away rather than at mission end, so a started duel that the
    // player leaves early adds to the count too.
    _user.GlobalVariables().IncrementValue(ServerData::EGlobalVariable::DuelPlayCount);
}

void CDuelModeHandler::OnMissionEnd(const CMissionEndSignal& /*signal*/)
{
    // The player's run goes to the server, where it becomes an opponent for other players; a run without a kill or a
    // death has nothing to replay.
    const auto mode = _gameModeManager.GetGameModeData<CGamePlayMode>();
    // The actions must still be in the record at this point, so this signal has to arrive before
    // the mode's deactivation, which clears them.
    if (!_isActive || !mode || _player.Actions().empty())
    {
        return;
    }
    const CDuelParticipant participant(_player.Actions());
    // The result is cast by number, so the values of the game's EMissionResult have to match those
    // of the ServerData enum with the same name.
    auto request = std::make_shared<ServerData::CDuelRecordRequest>(
        mode->MissionId().Id(), _player.CurrentPoints(), static_cast<ServerData::EMissionResult>(GetMissionResult()),
        _mapper.Map<CDuelParticipant, ServerData::CDuelParticipantDto>(participant));
    _hitBuilder.GetBuilder(std::move(request)).SetSendAsSingleHit().BuildAndSend();
}

void CDuelModeHandler::OnShoot(const CShootSignal& /*signal*/)
{
    // A duel is played against the server's record, so every shot checks that the server is still there.
    if (_isActive)
    {
        _eventBus.ProcessTask(CCheckConnectionRequest());
    }
}

void CDuelModeHandler::OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    // An open dialog menu suppresses the message, so repeated offline signals do not stack a
    // second dialog on the first.
    if (!_isActive || signal.Status != EConnectionStatus::Offline ||
        _menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::DialogMenu)))
    {
        return;
    }
    // The callback captures this handler, which must therefore still exist when the dialog invokes
    // it.
    _eventBus.Send(CNoInternetConnectionDialogSignal([this] { LeaveToMainMenu(); }));
}

void CDuelModeHandler::LeaveToMainMenu()
{
    _eventBus.Send(CMissionLeftSignal());
    _eventBus.ProcessTask(CLoadGameModeTask(_gameModeFactory->CreateMainMenuGameMode(), true));
}

std::shared_ptr<ServerData::IValueEntity> CDuelModeHandler::GetReward(bool isWinReward) const
{
    const auto& campaign = _user.PlayModes().GetCampaign();
    const auto chapter = campaign.GetLastUnlockedChapter();
    // The index is -1 both when no chapter is unlocked and when the chapter has no open mission.
    // Without a chapter the multiplier below is also 0, so the reward calculation has to accept
    // these values.
    const int missionIndex = chapter ? campaign.GetOpenMissionIndex(chapter->Id()).value_or(-1) : -1;
    const auto& variant = RemoteEconomyVariant(*_remoteConfig);
    const float chapterMultiplier = chapter ? variant.GetChapterTierMultiplier(static_cast<int>(chapter->Id())) : 0.0f;
    const auto reward = ServerData::CCampaignRewardsResultConfig::GetGrindingMissionRewardValueByIndex(
        missionIndex, variant.BaseMissionRewardValue(), chapterMultiplier,
        _softCurrencyInflation->GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter));
    if (isWinReward)
    {
        return reward;
    }
    // The share is computed in floating point and rounded to a whole count. If a win paid 42 and
    // the coefficient were 0.3, the product 12.6 would become 13.
    const float share = static_cast<float>(reward->Count()) * ServerData::CDuelConfig::LoseRewardCoef;
    // The smaller reward is a new entity with the same id, which leaves the win reward's own count
    // unchanged.
    return std::make_shared<ServerData::CConsumableValueEntity>(reward->Id(), OrvaneEngine::CMath::RoundToInt(share));
}

CGetOpponentResultResponse CDuelModeHandler::OnGetOpponentResult(const CGetOpponentResultRequest& /*request*/)
{
    // Counts what is due by the opponent's latest tick, so asking in mid-duel gives a partial
    // result and asking after disposal gives zeros.
    const auto [kills, headshots] = _opponent.GetResult();
    return CGetOpponentResultResponse(kills, headshots);
}

void CDuelModeHandler::SendPoints(int points, bool isPlayerPoints)
{
    _eventBus.ProcessTask(CDuelPointsChangedRequest(points, isPlayerPoints));
}

} // namespace Morvik
