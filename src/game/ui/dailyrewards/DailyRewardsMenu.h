#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CResourceConfigs;
class CUserDailyReward;
class CUserDailyRewards;

/// The daily login reward: shows the day that waits and its reward, and claims it with its button. Without a reward
/// waiting it says that the next gift comes tomorrow.
// PENDING: the calendar of all seven day cards, the countdown to the server's midnight, the rifle's flight to the armory
// and the close-to-tray animation come with the daily-rewards calendar.
class CDailyRewardsMenu final : public CMorvikMenu<CDailyRewardsMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUserDailyRewards& dailyRewards, CResourceConfigs& resourceConfigs,
                OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::DailyRewardsMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    void TryClaimReward();

private:
    void RepaintReward();
    void RepaintFooter();

    Platform::CRef<OrvaneEngine::CUiComponentText> _dayText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _nextGiftText;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CTweener> _claimButtonTweener;

    std::shared_ptr<CUserDailyReward> _targetReward;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CDailyRewardsMenu, CMorvikMenuCore, _dayText, _rewardText, _nextGiftText, _claimButton, _claimButtonTweener)
};

} // namespace Morvik
