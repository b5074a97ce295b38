#include "game/ui/dailyrewards/DailyRewardsMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using ServerData::EEntityModificationSource;

void CDailyRewardsMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                               OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                               OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                               CUserDailyRewards& dailyRewards, CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _dailyRewards = &dailyRewards;
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
}

EInputLockLayer CDailyRewardsMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CDailyRewardsMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _claimButton->SetAction([this] { TryClaimReward(); });
}

void CDailyRewardsMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    RepaintReward();
    RepaintFooter();
}

void CDailyRewardsMenu::OnMenuCloseEnd()
{
    _claimButtonTweener->Disable();
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CDailyRewardsMenu::RepaintReward()
{
    // The reward a claim applies to is set only while one waits.
    _targetReward = _dailyRewards->HasUnclaimedReward() ? _dailyRewards->GetNextUnclaimedReward() : nullptr;
    const auto shown = _targetReward ? _targetReward : _dailyRewards->GetNextUnclaimedReward();
    if (!shown)
    {
        _dayText->SetValue(std::string());
        _rewardText->SetValue(std::string());
        return;
    }
    const std::string day = _translation->GetText("Generic.Day").value_or("Day");
    _dayText->SetValue(Platform::Format("{0} {1}", day, static_cast<int>(shown->Day())));
    const auto& reward = shown->Reward();
    const auto* counted = dynamic_cast<const ServerData::CConsumableValueEntity*>(reward.get());
    const auto* config = reward ? _resourceConfigs->GetEntityConfig(reward->Id()) : nullptr;
    const std::string icon = config ? config->GetTextIcon() : std::string();
    _rewardText->SetValue(counted ? Platform::Format("{0} {1}", icon, CValueFormatter::GetValueShort(counted->Count())) : icon);
}

void CDailyRewardsMenu::RepaintFooter()
{
    const bool waiting = _targetReward && !_targetReward->IsClaimed();
    _claimButton->Object().SetActive(waiting);
    _nextGiftText->Object().SetActive(!waiting);
    if (waiting)
    {
        _claimButtonTweener->Enable();
    }
    else
    {
        _claimButtonTweener->Disable();
    }
}

void CDailyRewardsMenu::TryClaimReward()
{
    if (!_dailyRewards->IsAvailable())
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection"));
        return;
    }
    if (!_targetReward || _targetReward->IsClaimed())
    {
        return;
    }
    const auto claimed = _targetReward;
    _dailyRewards->ClaimReward(claimed->Day());
    Bus().Send(CDailyRewardClaimedSignal(claimed->Day()));
    RepaintFooter();
    const auto& reward = claimed->Reward();
    if (std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
    {
        CRewardWithVisualSource particle;
        particle.Entity = reward;
        particle.Source = Platform::CRef<Platform::CObject>(_rewardText->Object());
        Bus().Send(CEntitiesGainedSignal(EEntityModificationSource::DailyReward, std::string(), particle, reward));
    }
    else if (std::dynamic_pointer_cast<ServerData::CTagValueEntity>(reward))
    {
        Bus().Send(CEntitiesGainedSignal(EEntityModificationSource::DailyReward, std::string(), reward));
    }
    if (_dailyRewards->IsAllRewardsClaimed())
    {
        CloseThisMenu();
    }
}

REGISTER_COMPONENT(CDailyRewardsMenu);

} // namespace Morvik
