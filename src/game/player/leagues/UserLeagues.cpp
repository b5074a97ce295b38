/*
 * Keeps the player's own league entry and the generated opponents around it, and answers questions
 * about place, rewards and share of the population from those tables. Inject must come first, then
 * Initialize, which subscribes the handlers; Setup or FirstSetup creates the own entry, and
 * without one the handlers change nothing. Signals for a new day, a loaded mode, a chapter change
 * or gained stars lead to GenerateLeaguePlayers, which replaces the tables around the player's
 * current league. The own entry is one shared object, so a change of its stars or name shows in a
 * restored table without a rebuild.
 */
#include "game/player/leagues/UserLeagues.h"

#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "engine/events/EventBus.h"
#include "data/features/leagues/LeaguesConfig.h"
#include "data/records/features/LeagueUserDto.h"
#include "data/records/user/EAvatarIcon.h"
#include "data/records/user/LeaguesData.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserInfo.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <algorithm>

namespace Morvik
{

using namespace ServerData;

void CUserLeagues::Inject(OrvaneEngine::IEventBus& eventBus, CLeaguesConfigBase& leaguesConfig, ILeagueFactory& factory,
                          CUserOwnedValueEntities& ownedValueEntities, CUserWeapons& weapons, CUserInfo& info, CUserPlayModes& playModes,
                          CNewGamePlusProvider& newGamePlus, IUnlockConditionManager& unlockConditions,
                          CUserGlobalVariables& globalVariables, IRemoteConfig& remoteConfig, CSoftCurrencyInflationHandler& inflation)
{
    // The members are bound here and nowhere else; Initialize already uses the event bus, the
    // leagues config and the remote config, so it cannot run before this.
    _eventBus = &eventBus;
    _leaguesConfig = &leaguesConfig;
    _factory = &factory;
    _ownedValueEntities = &ownedValueEntities;
    _weapons = &weapons;
    _info = &info;
    _playModes = &playModes;
    _newGamePlus = &newGamePlus;
    _unlockConditions = &unlockConditions;
    _globalVariables = &globalVariables;
    _remoteConfig = &remoteConfig;
    _inflation = &inflation;
}

void CUserLeagues::Initialize()
{
    // The holdings book a gain before this reads the star balance: they subscribe first, as they are set up first.
    _eventBus->Subscribe(this, &CUserLeagues::OnEntitiesGained);
    _eventBus->Subscribe(this, &CUserLeagues::OnWeaponEquipped);
    _eventBus->Subscribe(this, &CUserLeagues::OnAvatarChanged);
    _eventBus->Subscribe(this, &CUserLeagues::OnChapterMissionChanged);
    _eventBus->Subscribe(this, &CUserLeagues::OnNickNameChanged);
    _eventBus->Subscribe(this, &CUserLeagues::OnMidnight);
    _eventBus->Subscribe(this, &CUserLeagues::OnGameModeLoaded);
    // The remote value is read once, at initialization; this class does not pick up a later change
    // of it.
    _leaguesConfig->SetStarsToRankUpCoefficient(_remoteConfig->GetValue(ERemoteConfigKey::LeagueStarsToRankUpPercent).FloatValue);
}

void CUserLeagues::Setup(const ILeaguesData* data, const ILeagueUser* leagueUser)
{
    // A missing save, a null list and an empty list are treated alike. The null tests come first
    // because each later test reads through the earlier one.
    if (!data || data->LeaguePlayers().IsNull() || data->LeaguePlayers().empty())
    {
        if (leagueUser)
        {
            FirstSetup(leagueUser->RankId(), leagueUser->CountKills(), leagueUser->CountHeadshots());
        }
        else
        {
            FirstSetup(ELeagueRankId::Bronze, 0, 0);
        }
        return;
    }
    _leagueGenerationTime = data->LeagueGenerationTime();
    // Entries are appended below, so a second Setup without this clearing would list the players
    // twice.
    _players.Clear();
    _fakeCountPlayers.Clear();
    // If no saved entry is marked as the player, this stays null, and the queries then answer 0 or
    // nothing.
    _ownPlayer = nullptr;
    for (const ILeaguePlayerData& saved : data->LeaguePlayers())
    {
        auto player = std::make_shared<CLeaguePlayer>(saved.NickName(), saved.LeagueId(), static_cast<ECountryFlagIcon>(saved.FlagIconId()),
                                                      saved.EquippedWeaponId(), saved.IsPlayer(), saved.IsPremium(), saved.CountStars(),
                                                      saved.CountKills(), saved.CountHeadshots(), saved.IconIndex(),
                                                      saved.IsUserAvatarCollectionIndex());
        if (player->IsPlayer())
        {
            // The own entry is made premium on each load, whatever was saved, to match the flag
            // FirstSetup gives it.
            player->SetPremiumForPlayer(true);
            // The pointer is copied before the move below, so the own entry and the table share
            // one object, and stars set through one are ranked through the other.
            _ownPlayer = player;
        }
        _players[saved.LeagueId()].push_back(std::move(player));
    }
    for (const ILeagueData& league : data->League())
    {
        _fakeCountPlayers.Add(league.Id(), league.FakeCountPlayers());
    }
}

void CUserLeagues::FirstSetup(ELeagueRankId rankId, int kills, int headshots)
{
    const auto& equipped = _weapons->EquippedWeapon();
    // The entry starts with the stars already owned rather than with zero, and without an equipped
    // weapon it gets the default weapon id.
    _ownPlayer = std::make_shared<CLeaguePlayer>(_info->NickName(), rankId == ELeagueRankId::None ? ELeagueRankId::Bronze : rankId,
                                                 CCountryFlagConfig::GetRandomFlag(), equipped ? equipped->Id() : EWeaponId{}, true, true,
                                                 _ownedValueEntities->GetConsumable(EValueEntity::Star)->Count(), kills, headshots,
                                                 static_cast<int>(_info->AvatarIcon()), true);
    _players.Clear();
    _players[_ownPlayer->LeagueId()] = {_ownPlayer};
    // Zero lies before any real midnight, so the next TryGenerateLeague that passes its other
    // checks fills the table with opponents.
    _leagueGenerationTime = 0;
    // The own entry and its table must be in place by now, as the position is computed from both.
    // With the player alone it is 1, so that is the place recorded as seen.
    _globalVariables->SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, static_cast<int>(GetCurrentPlayerPosition()));
    _globalVariables->SetVariable(EGlobalVariable::LeagueSeenPlayerRank, static_cast<int>(_ownPlayer->LeagueId()));
}

CLeaguePlayers CUserLeagues::LeaguePlayersCollection() const
{
    CLeaguePlayers all;
    for (const auto& [rank, players] : _players)
    {
        // This copies shared pointers, not players: the returned list is separate, but its entries
        // are the ones in the tables.
        all.insert(all.end(), players.begin(), players.end());
    }
    return all;
}

int CUserLeagues::GetCurrentPlayerPosition() const
{
    const CLeaguePlayers* players = _ownPlayer ? _players.Find(_ownPlayer->LeagueId()) : nullptr;
    if (!players)
    {
        return 0;
    }
    // Sorting a copy leaves the stored order alone, which the rule for ties below depends on.
    CLeaguePlayers sorted = *players;
    // Most stars come first, and equal counts keep their stored order, so an equal opponent stands
    // above the player when stored before them. Stars 50, 30 and 30 with the player stored last
    // give place 3.
    Platform::StableSort(sorted, [](const auto& a, const auto& b) { return a->CountStars() > b->CountStars(); });
    const auto own = std::find_if(sorted.begin(), sorted.end(), [](const auto& player) { return player->IsPlayer(); });
    return own == sorted.end() ? 0 : static_cast<int>(own - sorted.begin()) + 1;
}

std::vector<std::shared_ptr<IValueEntity>> CUserLeagues::GetPlayerRewards() const
{
    const CLeagueConfig* league = _ownPlayer ? _leaguesConfig->TryGetLeague(_ownPlayer->LeagueId()) : nullptr;
    return league ? _inflation->GetModifiedRewards(league->Rewards) : std::vector<std::shared_ptr<IValueEntity>>{};
}

int CUserLeagues::GetRemainingStarsForNextRank() const
{
    if (!_ownPlayer || !_leaguesConfig->IsLeagueExist(_ownPlayer->LeagueId()))
    {
        return 0;
    }
    // With a threshold of 100, a player holding 30 stars gets 70, and one holding 120 gets -20;
    // the result is not clamped.
    return _leaguesConfig->GetStarsToRankUp(_ownPlayer->LeagueId()) - _ownPlayer->CountStars();
}

int CUserLeagues::GetFakeCountPlayersForRank(ELeagueRankId rankId) const
{
    // A league that has no entry reads as 0 instead of failing, and GetPercentInGlobalPosition
    // relies on that for the own league.
    const int* count = _fakeCountPlayers.Find(rankId);
    return count ? *count : 0;
}

int CUserLeagues::GetRealCountPlayersForRank(ELeagueRankId rankId) const
{
    const CLeaguePlayers* players = _players.Find(rankId);
    return players ? static_cast<int>(players->size()) : 0;
}

float CUserLeagues::GetPercentInGlobalPosition() const
{
    if (_fakeCountPlayers.Empty() || !_ownPlayer)
    {
        // This 0 lies under the 0.001 floor of a computed share, so it marks the state in which
        // there is nothing to compute yet.
        return 0.0f;
    }
    const ELeagueRankId own = _ownPlayer->LeagueId();
    const float position = static_cast<float>(GetCurrentPlayerPosition());
    const float real = static_cast<float>(GetRealCountPlayersForRank(own));
    const float fakeOwn = static_cast<float>(GetFakeCountPlayersForRank(own));
    float fakeUpTo = 0.0f;
    float total = 0.0f;
    for (const auto& [rank, count] : _fakeCountPlayers)
    {
        total += static_cast<float>(count);
        // Leagues are compared by their enum number, a higher number being a higher league, just
        // as RankUpLeague adds one to climb. The own league is included here and taken out again
        // in the formula below.
        if (static_cast<int>(rank) <= static_cast<int>(own))
        {
            fakeUpTo += static_cast<float>(count);
        }
    }
    // An empty table or an empty population would divide by zero; the player then counts as at the very top.
    if (real <= 0.0f || total <= 0.0f)
    {
        return 0.001f;
    }
    // Despite its name, this is the number of people the player stands above: the own league's
    // part below the player plus the lower leagues. Place 5 of 20, with 1000 shown in the own
    // league, 3000 below and 1000 higher, gives 0.75 * 1000 + 3000 = 3750. Of 5000 in total that
    // leaves 1 - 0.75, so the player is in the top 0.25.
    const float above = (1.0f - position / real) * fakeOwn + (fakeUpTo - fakeOwn);
    return std::max(0.001f, 1.0f - above / total);
}

void CUserLeagues::GenerateLeaguePlayers(ELeagueRankId targetRankId)
{
    // Old tables go first, so afterwards there are at most two: the target league and the preview
    // of the next. A target league that the config lacks leaves none.
    _players.Clear();
    const CLeagueConfig* league = _leaguesConfig->TryGetLeague(targetRankId);
    if (!league)
    {
        Platform::LogError("League with ID {} does not exist.", Platform::EnumName(_ownPlayer->LeagueId()));
        return;
    }
    // Read now, not at set-up: the new-game-plus cycle behind the display tier is known only once the globals are.
    const int targetTier = _newGamePlus->GetDisplayTier(_playModes->GetCampaign().GetLastUnlockedChapterTier());
    // The factory receives the own entry along with the league size and tier. When it returns
    // nothing, the target league stays without a table and the position reads as 0.
    if (auto players = _factory->CreateCurrentLeaguePlayers(targetRankId, league->PlayersCount, targetTier, _ownPlayer))
    {
        _players[targetRankId] = std::move(*players);
    }
    // Leagues are taken to be numbered in climbing order without gaps, so the next one is the
    // number plus one; the config then decides whether it exists.
    const auto next = static_cast<ELeagueRankId>(static_cast<int>(targetRankId) + 1);
    if (_leaguesConfig->IsLeagueExist(next))
    {
        // The next league gets a fixed preview size instead of its configured player count, and a
        // tier one higher: opponents at tier 4 here mean preview opponents at tier 5.
        if (auto preview =
                _factory->CreateNextLeaguePlayers(next, CLeaguesConfig::CountPreviewNextLeaguePlayer, targetTier + 1, _ownPlayer))
        {
            _players[next] = std::move(*preview);
        }
    }
}

void CUserLeagues::GenerateFakeCountPlayer()
{
    // The counts are drawn at random again on each call, so the displayed population and the
    // player's percentage shift with it. RankUpLeague does not call this and keeps the counts of
    // the last draw.
    _fakeCountPlayers.Clear();
    for (const auto& [rank, name] : Platform::EnumEntries<ELeagueRankId>())
    {
        if (const CLeagueConfig* league = _leaguesConfig->TryGetLeague(rank))
        {
            _fakeCountPlayers.Add(rank, league->FakePlayerCountRange.GetRandomValue());
        }
    }
}

void CUserLeagues::RankUpLeague()
{
    const auto next = static_cast<ELeagueRankId>(static_cast<int>(_ownPlayer->LeagueId()) + 1);
    if (_leaguesConfig->IsLeagueExist(next))
    {
        // The id must change before the tables are built, since the factory is handed this entry
        // and the position is looked up under its league.
        _ownPlayer->SetLeagueId(next);
        GenerateLeaguePlayers(next);
    }
}

void CUserLeagues::TryGenerateLeague()
{
    const auto midnight = _eventBus->ProcessTask<CGetLocalMidnightRequest, CGetLocalMidnightResponse>(CGetLocalMidnightRequest());
    // The own entry, an answer to the midnight request and the league unlock are all needed; if
    // one is missing the stored time is left alone, so a later call tries again.
    if (!_ownPlayer || !midnight || !_unlockConditions->IsUnlocked(EUnlockConditionId::LeagueUnlock))
    {
        return;
    }
    const std::int64_t midnightInSeconds = midnight->MidnightLocalTime.InSeconds();
    // A second call for the same midnight finds equal times and does nothing, which lets both the
    // midnight signal and each loaded mode call this freely.
    if (_leagueGenerationTime < midnightInSeconds)
    {
        GenerateLeaguePlayers(_ownPlayer->LeagueId());
        GenerateFakeCountPlayer();
        _leagueGenerationTime = midnightInSeconds;
    }
}

void CUserLeagues::OnEntitiesGained(const CEntitiesGainedSignal& signal)
{
    if (!_ownPlayer || !signal.HasEntity(EValueEntity::Star))
    {
        return;
    }
    // The whole balance is taken over rather than the gained amount added, so a repeated signal
    // cannot count the same stars twice.
    _ownPlayer->SetStars(_ownedValueEntities->GetConsumable(EValueEntity::Star)->Count());
    // One signal climbs one league at most, even if the balance already passes several thresholds;
    // the next star gain compares it again with the new league's threshold.
    if (_ownPlayer->CountStars() >= _leaguesConfig->GetStarsToRankUp(_ownPlayer->LeagueId()) &&
        _leaguesConfig->IsLeagueExist(_ownPlayer->LeagueId()))
    {
        RankUpLeague();
        // Sent after RankUpLeague, so a listener reads the league and the tables as that call left
        // them.
        _eventBus->Send(CLeagueRankUpSignal());
    }
}

void CUserLeagues::OnWeaponEquipped(const CWeaponEquippedSignal& signal)
{
    // A signal without a weapon leaves the last shown weapon on the entry.
    if (_ownPlayer && signal.EquippedWeapon)
    {
        _ownPlayer->SetEquippedWeapon(signal.EquippedWeapon->Id());
    }
}

void CUserLeagues::OnAvatarChanged(const CUserAvatarChangedSignal& signal)
{
    if (_ownPlayer)
    {
        _ownPlayer->SetAvatarIconIndex(static_cast<int>(signal.AvatarIcon));
    }
}

void CUserLeagues::OnNickNameChanged(const CUserNickNameChangedSignal& signal)
{
    // Without an entry there is nothing to rename; FirstSetup reads the nickname from the user
    // info when it creates one.
    if (_ownPlayer)
    {
        _ownPlayer->SetNickName(signal.NewNickName);
    }
}

void CUserLeagues::OnChapterMissionChanged(const CPlaymodeChapterMissionChangeSignal&)
{
    if (!_ownPlayer)
    {
        return;
    }
    _globalVariables->SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, true);
    // This rebuild skips the checks for day and unlock and does not touch the generation time, so
    // the daily rebuild still comes when it is due.
    GenerateLeaguePlayers(_ownPlayer->LeagueId());
    GenerateFakeCountPlayer();
}

void CUserLeagues::OnMidnight(const CLocalTimeMidnightSignal&)
{
    TryGenerateLeague();
}

void CUserLeagues::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    // Each chapter that opens makes the tables afresh, and only the device keeps them: a player past the first chapter
    // who stands alone in the own league lost them with the save, and gets them again now rather than at the next
    // chapter.
    const auto chapter = _playModes->GetCampaign().GetLastUnlockedChapter();
    // A count of 1 is the player alone and 0 is a missing table; both call for a rebuild. In the
    // first chapter this is left to the daily check below.
    if (_ownPlayer && chapter && chapter->Id() != EChapterId::Chapter1 && GetRealCountPlayersForRank(_ownPlayer->LeagueId()) <= 1)
    {
        GenerateLeaguePlayers(_ownPlayer->LeagueId());
        GenerateFakeCountPlayer();
    }
    // The rebuild above does not move the generation time, so a new day can still replace those
    // tables here.
    TryGenerateLeague();
}

} // namespace Morvik
