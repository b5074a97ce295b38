/*
 * Picks the layout of the success footer and runs the claim that the layout asks for. Initialize
 * files the layouts under their keys, RefreshData or RefreshJobData hands in the mission, and a
 * show call then selects a layout by the remote configuration, so the data has to be in before
 * showing. The layout calls back with a plain or a multiplied choice, and both end in ClaimAsync,
 * which locks input, books everything, waits and returns to the main menu. Unlock gives input back
 * after success, failure, cancellation or teardown.
 */
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/modes/GameModeManager.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/missionresult/footer/BaseMissionMenuController.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;
using ServerData::EContractId;
using ServerData::EContractType;
using ServerData::EMissionType;

namespace FooterDetail
{

// Rounds down, so a multiplied count is never more than its exact product: 1.5 times 5 headshots
// is 7.5 and counts as 7.
int Floored(float multiplier, int count)
{
    return static_cast<int>(std::floor(multiplier * static_cast<float>(count)));
}

// Pairs a mission type with the contract that counts missions of that type. A type without an
// entry still advances CompleteAnyMission in ProcessContracts, and nothing else there depends on
// its type.
const std::map<EMissionType, EContractId>& ContractMap()
{
    static const std::map<EMissionType, EContractId> map{{EMissionType::Normal, EContractId::CompleteXCampaignMissions},
                                                         {EMissionType::Bosses, EContractId::CompleteXBossMissions},
                                                         {EMissionType::Grinding, EContractId::CompleteXDefendMissions},
                                                         {EMissionType::Duel, EContractId::CompleteXDuelMissions}};
    return map;
}

} // namespace FooterDetail

// The lock object lives as long as the footer, but it is handed to the event system just for the
// length of a claim.
CMissionSuccessResultFooterContent::CMissionSuccessResultFooterContent()
    : _inputLock(std::make_unique<CInputLock>("CMissionSuccessResultFooterContent", EInputLockLayer::FullscreenOverlay, true))
{
}

CMissionSuccessResultFooterContent::~CMissionSuccessResultFooterContent() = default;

// Has to run before Initialize: setting up a layout can ask the footer for the default multiplier,
// which reads the remote configuration.
void CMissionSuccessResultFooterContent::Inject(CMissionRewardHandlerDispatcher& rewardHandler, IRemoteConfig& remoteConfig,
                                                IGameModeManager& gameModeManager, CEventSystem& eventSystem, IEventBus& eventBus)
{
    _rewardHandler = &rewardHandler;
    _remoteConfig = &remoteConfig;
    _gameModeManager = &gameModeManager;
    _eventSystem = &eventSystem;
    _eventBus = &eventBus;
}

void CMissionSuccessResultFooterContent::OnDestroy()
{
    // A footer destroyed in the middle of a claim must not leave its lock behind. Without a claim
    // this does nothing.
    Unlock();
}

void CMissionSuccessResultFooterContent::Initialize(CBaseMissionMenuController& parent)
{
    // Set before the layouts are set up, since they may ask the footer about the screen's
    // controller from then on.
    _parentContent = &parent;
    for (const auto& variant : _contentVariants)
    {
        // Two layouts with the same key are both set up, but the later one takes the place in the
        // map and the earlier can no longer be chosen.
        _variantsMap[variant->AbTestVariant()] = &*variant;
        variant->Setup(*this);
    }
}

void CMissionSuccessResultFooterContent::RefreshData(std::shared_ptr<const CGamePlayMode> mode,
                                                     std::shared_ptr<const CMissionResultsData> results)
{
    _gamePlayMode = std::move(mode);
    _resultsData = std::move(results);
}

// A side job brings no results. Clearing them keeps the headshots and kills of an earlier mission
// from being booked again, as AddEventPoints and ProcessContracts stop without results.
void CMissionSuccessResultFooterContent::RefreshJobData(std::shared_ptr<const CGamePlayMode> mode)
{
    _gamePlayMode = std::move(mode);
    _resultsData.reset();
}

CMissionSuccessResultFooterContentBaseVariant* CMissionSuccessResultFooterContent::ChooseVariant() const
{
    int key = _remoteConfig->GetValue(ERemoteConfigKey::MissionRewardMultiplierVariant).IntValue;
    // Positive keys stand for layouts that need a rewarded video. Where none may be offered, the
    // player gets layout 0 whatever the configuration says: key 3 in a mission too early for ads
    // becomes 0.
    if (key > 0 && !CanShowRewardedVideo())
    {
        key = 0;
    }
    if (auto found = _variantsMap.find(key); found != _variantsMap.end())
    {
        return found->second;
    }
    // An unknown key still gives a usable footer as long as the fallback layout exists. If that is
    // missing too, the result is null and the show methods display nothing.
    if (auto fallback = _variantsMap.find(_fallbackVariant); fallback != _variantsMap.end())
    {
        LogWarning("No variant found for AB Test Value: {}. Fallback to variant: {}", key, _fallbackVariant);
        return fallback->second;
    }
    LogError("No variant found for AB Test Value: {}. No fallback variant found: {}", key, _fallbackVariant);
    return nullptr;
}

CTask<> CMissionSuccessResultFooterContent::ShowContentAsync(CCancellationToken token)
{
    // The old layout is hidden before the choice is made anew, because the configuration or the
    // mission may now select another one. Hiding also clears its click flag, so the same layout
    // can serve again.
    if (_currentVariant)
    {
        _currentVariant->Hide();
    }
    // Stored before the animation is awaited, so that HideContent or a claim can already reach the
    // layout while it is still coming in.
    _currentVariant = ChooseVariant();
    if (_currentVariant)
    {
        co_await _currentVariant->PlayShowAnimationAsync(token);
    }
}

void CMissionSuccessResultFooterContent::ShowImmediately()
{
    // Unlike ShowContentAsync, this keeps a layout that is already chosen and brings it straight
    // to its shown state.
    if (!_currentVariant)
    {
        _currentVariant = ChooseVariant();
    }
    if (_currentVariant)
    {
        _currentVariant->ShowImmediately();
    }
}

void CMissionSuccessResultFooterContent::HideContent()
{
    if (_currentVariant)
    {
        _currentVariant->Hide();
        // Forgetting the layout makes the next ShowImmediately choose again instead of reviving
        // this one.
        _currentVariant = nullptr;
    }
}

// The plain claim passes a multiplier of 1, so event points and contract progress are booked at
// their counted values.
void CMissionSuccessResultFooterContent::OnButtonContinueClicked()
{
    ClaimAsync(false, 1.0f, EMissionRewardMultiplyMethod::None).OwnedBy(*this).Forget();
}

void CMissionSuccessResultFooterContent::AddMultiplierRewardAndContinue(float multiplier, EMissionRewardMultiplyMethod method)
{
    ClaimAsync(true, multiplier, method).OwnedBy(*this).Forget();
}

// Both claims run through here. The method itself does not turn away a second call; the layouts do
// that with their click flag, which lets one choice through per showing.
CTask<> CMissionSuccessResultFooterContent::ClaimAsync(bool multiplied, float multiplier, EMissionRewardMultiplyMethod method)
{
    // Input is locked before anything is booked, and the flag set next is what allows Unlock to
    // take the lock away again.
    _eventSystem->AddInputLocker(*_inputLock);
    _isClaiming = true;
    float wait = ClaimWaitSeconds;
    try
    {
        const EMissionType type = _gamePlayMode ? _gamePlayMode->MissionConfig().Type() : EMissionType::None;
        // Fetched before the signal is sent, since the signal carries the list of rewards being
        // claimed.
        auto rewards = _rewardHandler->GetUnclaimedRewards();
        if (multiplied)
        {
            _eventBus->Send(CMissionRewardClaimedSignal::CreateWithMultiplier(multiplier, std::move(rewards), method, type));
            _parentContent->AddTotalRewardsWithMultiplier(multiplier);
            const bool sliderAd =
                _currentVariant && _currentVariant->HasCustomMultiplier() && method == EMissionRewardMultiplyMethod::RewardedVideo;
            // A multiplied claim on a slider layout paid with a rewarded video waits 2.5 seconds,
            // other multiplied claims 2, each plus the controller's extension. With an extension
            // of 1 that makes 3.5 or 3 seconds. A plain claim keeps 2 seconds without the
            // extension.
            wait = (sliderAd ? SliderAdClaimWaitSeconds : ClaimWaitSeconds) + _parentContent->ClaimDelayExtension();
        }
        else
        {
            _eventBus->Send(CMissionRewardClaimedSignal::CreateNormal(std::move(rewards), type));
            _parentContent->AddTotalRewards();
        }
        if (_currentVariant)
        {
            // The layout slides away after half a second, while the wait below is still running.
            _currentVariant->HideWithAnimation(0.5f);
        }
        AddEventPoints(multiplier);
        ProcessContracts(multiplier);
    }
    catch (const CTaskCancelled&)
    {
        // Cancellation is caught ahead of the general handler and passed on. It would otherwise be
        // logged as a failure and lead to the main menu.
        Unlock();
        throw;
    }
    catch (...)
    {
        // A broken step must not strand the player on a locked screen with no other way out.
        LogCurrentException("claiming the mission rewards");
        Unlock();
        _parentContent->ReturnToMainMenu();
        co_return;
    }
    // Covers a cancellation during the wait, when the lines after it are not reached.
    CScopeGuard unlock([this] { Unlock(); });
    co_await DelayUnscaled(wait);
    // Input is freed before the screen changes. The guard then runs Unlock a second time, which
    // finds the flag cleared and does nothing.
    Unlock();
    _parentContent->ReturnToMainMenu();
}

void CMissionSuccessResultFooterContent::Unlock()
{
    // The flag makes repeated calls harmless, which the claim relies on, as several of its exits
    // and OnDestroy may each call this.
    if (_isClaiming)
    {
        _isClaiming = false;
        // A teardown may free the scene's event system, and its locks with it, before this footer.
        if (_eventSystem)
        {
            _eventSystem->RemoveInputLocker(*_inputLock);
        }
    }
}

bool CMissionSuccessResultFooterContent::CanShowRewardedVideo() const
{
    // Before a mission is known no video is offered, which also sends ChooseVariant to key 0.
    if (!_gamePlayMode)
    {
        return false;
    }
    const auto& mission = _gamePlayMode->MissionConfig();
    // The mission requirement below applies to normal and boss missions; other types may offer the
    // video from the start.
    if (mission.Type() != EMissionType::Normal && mission.Type() != EMissionType::Bosses)
    {
        return true;
    }
    const int required = _remoteConfig->GetValue(ERemoteConfigKey::RewardedAdMultiplierRequiredMission).IntValue;
    const bool laterChapter = static_cast<int>(_gamePlayMode->ChapterConfig().ChapterId()) > 1;
    // In a chapter above 1 the requirement is already met. Otherwise the index plus one has to
    // reach it: with 4 required, index 3 passes and index 2 does not.
    return laterChapter || mission.GlobalIndex() + 1 >= required;
}

float CMissionSuccessResultFooterContent::GetDefaultRewardMultiplier() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::RewardedAdMultiplierOnMissionEnd).FloatValue * 100.0f;
}

bool CMissionSuccessResultFooterContent::IsDynamicMultiplierSupported() const
{
    // Also answers before Initialize, when there is no controller yet, with false.
    return _parentContent && _parentContent->IsDynamicMultiplierSupported();
}

void CMissionSuccessResultFooterContent::AddEventPoints(float multiplier)
{
    if (!_resultsData || !_gamePlayMode)
    {
        return;
    }
    const bool bonus = _remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue;
    // Points are booked just while the event state's second value is set.
    if (!_gamePlayMode->HeadshotManiaEventState().second)
    {
        return;
    }
    // With the headshot bonus off, a multiplier above 1 is cut to 1. Seven headshots claimed at
    // 2.5 then count as 7; with the bonus on they count as 17.
    const float m = !bonus && multiplier > 1.0f ? 1.0f : multiplier;
    _eventBus->ProcessTask(CAddHeadshotManiaHeadshotCountRequest(FooterDetail::Floored(m, _resultsData->HeadshotProgress.second)));
}

void CMissionSuccessResultFooterContent::ProcessContracts(float multiplier)
{
    if (!_resultsData)
    {
        return;
    }
    float m = multiplier;
    if (multiplier > 1.0f && !_remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue)
    {
        // The same cap as in AddEventPoints, so the contracts and the event count the same number
        // of headshots for one claim. The two have to change together.
        m = 1.0f;
    }
    AddKillContractsProgress(EContractId::GetXHeadshots, FooterDetail::Floored(m, _resultsData->HeadshotProgress.second));
    // Explosive and moving kills go in as counted; the multiplier touches headshots alone.
    AddKillContractsProgress(EContractId::GetXExplosiveKills, _resultsData->ExplosiveKillProgress.second);
    AddKillContractsProgress(EContractId::GetXMovingKills, _resultsData->MovingTargetsProgress.second);
    _eventBus->ProcessTask(CAddContractProgressRequest(EContractId::CompleteAnyMission, 1));
    if (_gamePlayMode)
    {
        const auto& map = FooterDetail::ContractMap();
        if (auto found = map.find(_gamePlayMode->MissionConfig().Type()); found != map.end())
        {
            _eventBus->ProcessTask(CAddContractProgressRequest(found->second, 1));
        }
    }
}

void CMissionSuccessResultFooterContent::AddKillContractsProgress(EContractId id, int count)
{
    // Kill progress is limited to daily and weekly contracts, whereas the requests for completed
    // missions name no contract types.
    _eventBus->ProcessTask(CAddContractProgressRequest(id, count, {EContractType::Daily, EContractType::Weekly}));
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContent);

} // namespace Morvik
