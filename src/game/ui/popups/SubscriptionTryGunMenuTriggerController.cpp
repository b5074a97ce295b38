/*
 * Decides before a campaign mission whether the try-gun menu opens in its place. TryOpenMenu goes
 * through the debug switch, new game plus, the trigger list and the subscription, and sends the
 * opening signal only when none of them objects.
 */
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"

#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/config/DebugConfig.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/purchases/PremiumSubscription.h"

#include <algorithm>

namespace Morvik
{

using ServerData::EChapterId;

void CSubscriptionTryGunMenuTriggerController::Inject(CNewGamePlusProvider& newGamePlus, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                                      CDebugConfig* debugConfig)
{
    _newGamePlus = &newGamePlus;
    _eventBus = &eventBus;
    _user = &user;
    _debugConfig = debugConfig;
}

bool CSubscriptionTryGunMenuTriggerController::CheckForTriggers(EChapterId chapterId, int missionNumber)
{
    // Chapter and number must both match one entry.
    return std::ranges::find(Triggers, STrigger{chapterId, missionNumber}) != Triggers.end();
}

bool CSubscriptionTryGunMenuTriggerController::TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig,
                                                           const ServerData::CMissionConfig& missionConfig) const
{
    if (!CDebugConfig::PopUpsShown(_debugConfig))
    {
        return false;
    }
    // A second pass through the campaign plays with the rifles it already has.
    if (_newGamePlus->IsActive() || !CheckForTriggers(chapterConfig.ChapterId(), missionConfig.Index() + 1))
    {
        return false;
    }
    // The menu leads to the subscription's offer, which a subscriber cannot buy again.
    if (CPremiumSubscription::IsHeldBy(_user->OwnedValueEntities()))
    {
        return false;
    }
    // The signal carries the addresses of both configs, so they must outlive its handling.
    _eventBus->Send(COpenSubscriptionTryGunMenuSignal({&chapterConfig, &missionConfig}));
    return true;
}

} // namespace Morvik
