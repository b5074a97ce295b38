/*
 * Works out from campaign progress whether the player qualifies for remote saving. It evaluates
 * when a player is set and again after completed missions, for as long as the answer is no.
 */
#include "game/save/RemoteSavingEligibilityProvider.h"

#include "engine/events/EventBus.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/save/SaveUserConfig.h"

namespace Morvik
{

void CRemoteSavingEligibilityProvider::Initialize()
{
    _eventBus.Subscribe(this, &CRemoteSavingEligibilityProvider::OnUserSet);
    _eventBus.Subscribe(this, &CRemoteSavingEligibilityProvider::OnMissionCompleted);
}

void CRemoteSavingEligibilityProvider::OnUserSet(const CUserSetSignal& signal)
{
    _user = signal.User.Get();
    // Clears the raw pointer when the user's lifetime ends, so that a later mission signal finds
    // null and not a destroyed user. A null user gets an empty link.
    _userEnd = _user ? Platform::CLifetimeLink(_user->Lifetime(), [this] { _user = nullptr; }) : Platform::CLifetimeLink();
    if (_isEligible != true)
    {
        Evaluate();
    }
}

void CRemoteSavingEligibilityProvider::OnMissionCompleted(const CPlaymodeMissionCompletedSignal&)
{
    // Final once true: later missions change nothing.
    if (_user && _isEligible == false)
    {
        Evaluate();
    }
}

void CRemoteSavingEligibilityProvider::Evaluate()
{
    if (!_user)
    {
        return;
    }
    // A player who has begun a new cycle qualifies whatever the chapter's count says.
    const bool newCycle = _user->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::NewGamePlusCycle).IntValue() >= 1;
    const auto chapter = _user->PlayModes().GetCampaign().GetChapter(ServerData::EChapterId::Chapter1);
    // A chapter that is not there counts as 0 completed missions.
    const int completed = chapter ? chapter->GetCountCompletedMissions(ServerData::EMissionType::Normal) : 0;
    _isEligible = newCycle || completed >= CSaveUserConfig::MissionsToCompleteForPersistentSave;
}

} // namespace Morvik
