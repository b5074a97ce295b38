/*
 * Routes change signals from the event bus to the save handlers. Initialize fills a table from
 * signal type to target and subscribes to each type in it, while Subscribe installs one handler
 * per target. When a signal arrives, its type is looked up and the signal goes to the handlers
 * whose target bits are all in the answer. Nothing is queued, so a signal that comes before a
 * handler is installed does not reach that handler later.
 */
#include "game/save/SaveCenter.h"

#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "engine/events/EventBus.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/player/globals/UserGlobalVariables.h"

#include <stdexcept>

namespace Morvik
{

// A change is passed on only if its signal has a line here, since other types are never
// subscribed.
void CSaveCenter::Initialize()
{
    using enum ESaveTarget;
    RegisterSignal<CEntitiesGainedSignal>(Both);
    RegisterSignal<CEntitiesSpendSignal>(Both);
    RegisterSignal<CWeaponAddedOrChangedSignal>(Both);
    RegisterSignal<CWeaponEquippedSignal>(Both);
    RegisterSignal<CShownTryGunsOffersChangedSignal>(Both);
    RegisterSignal<CPlaymodeMissionCompletedSignal>(Both);
    RegisterSignal<CPlaymodeChapterChangedSignal>(Both);
    RegisterSignal<CCampaignLocationChosenSignal>(Both);
    RegisterSignal<CMissionUnclaimedRewardsChangedSignal>(Both);
    RegisterSignal<CTutorialCompletedSignal>(Both);
    RegisterSignal<CPurchaseAddedSignal>(Both);
    RegisterSignal<CFreeOfferClaimedSignal>(RemoteSave);
    RegisterSignal<CContractProgressChangedSignal>(Both);
    RegisterSignal<CContractRewardClaimedSignal>(Both);
    RegisterSignal<CContractsGeneratedSignal>(Both);
    RegisterSignal<CChestRoomKeysChangedSignal>(Both);
    RegisterSignal<CDailyRewardClaimedSignal>(Both);
    RegisterSignal<CAddBonusValueSignal>(LocalSave);
    RegisterSignal<CLiveEventProgressRewardClaimedSignal>(Both);
    RegisterSignal<CGlobalVariableChangedSignal>(Both);
    RegisterSignal<CUserNickNameChangedSignal>(LocalSave);
    RegisterSignal<CAimSensitivityChangedSignal>(LocalSave);
    RegisterSignal<CGraphicQualityChangedSignal>(LocalSave);
    RegisterSignal<CUserAvatarChangedSignal>(LocalSave);
    RegisterSignal<CPrivacyConsentStatusSetSignal>(LocalSave);
    RegisterSignal<CPerkStatusChangedSignal>(Both);
    RegisterSignal<CPerkExtendedSignal>(Both);
    RegisterSignal<CShopPerkStatusChangedSignal>(Both);
    RegisterSignal<CShopPerkExtendedSignal>(Both);
    RegisterSignal<CCareerRewardClaimedSignal>(Both);
    RegisterSignal<CSideJobClientsChangedSignal>(Both);
    RegisterSignal<CSideJobClientsRefreshedSignal>(Both);
    RegisterSignal<CSideJobClientsSeenSignal>(LocalSave);
    RegisterSignal<CDioramaChangedSignal>(Both);
    RegisterSignal<CPlayStyleCounterChangedSignal>(Both);
    RegisterSignal<CCrossPromoEnlistmentBonusClaimedSignal>(RemoteSave);
}

template <class T>
void CSaveCenter::RegisterSignal(ESaveTarget target)
{
    // Stored before subscribing, so the first signal already finds its target. The lambda passes
    // the same typeid(T), so the lookup does not depend on the signal's dynamic type.
    _allowedTargets[std::type_index(typeid(T))] = target;
    _eventBus.Subscribe<T>(*this, [this](const T& signal) { OnSignalReceived(typeid(T), signal); });
}

void CSaveCenter::Subscribe(ESaveTarget target, CHandler handler)
{
    // The search comes before the insertion, so a refused handler leaves the list as it was.
    for (const auto& [key, existing] : _saveHandlers)
    {
        if (key == target)
        {
            throw std::invalid_argument("the save target " + std::to_string(static_cast<int>(target)) + " has its handler already");
        }
    }
    _saveHandlers.emplace_back(target, std::move(handler));
}

ESaveTarget CSaveCenter::TargetOf(std::type_index type) const
{
    // Uses find because operator[] would add an entry and is not available in a const method.
    auto found = _allowedTargets.find(type);
    return found == _allowedTargets.end() ? ESaveTarget::None : found->second;
}

void CSaveCenter::OnSignalReceived(const std::type_info& type, const OrvaneEngine::IEventBusSignal& signal)
{
    const ESaveTarget target = TargetOf(std::type_index(type));
    if (target == ESaveTarget::None)
    {
        Platform::LogError("There is no save handler registered to signal {}", Platform::TypeName(type));
        return;
    }
    for (const auto& [key, handler] : _saveHandlers)
    {
        // Targets are bit sets. Both is 3, so 3 & 1 gives 1 and 3 & 2 gives 2, and both handlers
        // run; for LocalSave, 1 & 2 gives 0, not 2, and the remote handler is skipped.
        if ((static_cast<int>(target) & static_cast<int>(key)) == static_cast<int>(key))
        {
            handler(signal);
        }
    }
}

} // namespace Morvik
