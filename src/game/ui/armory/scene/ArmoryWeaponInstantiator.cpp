/*
 * Fetches a weapon's model and ammunition bundles, then places both in the viewer. The wait for
 * the bundles is framed by signals that show the download and hold back background downloads, and
 * its start and outcome are reported to analytics. Only when both templates are loaded is anything
 * instantiated, so the caller gets a complete model, an empty reference after a failed download,
 * or a cancelled task.
 */
#include "game/ui/armory/scene/ArmoryWeaponInstantiator.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"
#include "game/modes/bundles/BundleIds.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/armory/scene/ArmoryAmmoModel.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"

#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CArmoryWeaponInstantiator);

void CArmoryWeaponInstantiator::Inject(IBundleAnalytics& bundleAnalytics, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                       OrvaneEngine::IBundleManager& bundleManager, CUser& user, OrvaneEngine::IEventBus& eventBus)
{
    _bundleAnalytics = &bundleAnalytics;
    _instantiator = &instantiator;
    _bundleManager = &bundleManager;
    _user = &user;
    _eventBus = &eventBus;
}

Platform::CTask<Platform::CRef<CArmoryWeaponModel>> CArmoryWeaponInstantiator::InstantiateWeaponAsync(ServerData::EWeaponId weaponId,
                                                                                                      Platform::CCancellationToken token)
{
    const CWeaponResourceConfig* config = _user->Weapons().GetWeaponConfigModel(weaponId);
    // An unknown weapon ends here, before the first signal, so no download view opens and
    // background downloads are not paused for it.
    if (!config)
    {
        throw std::out_of_range(Platform::Format("No resource config for weapon {}", Platform::EnumName(weaponId)));
    }
    // Both links are copied into the coroutine, so nothing is read through the config pointer
    // after a wait.
    const OrvaneEngine::CBundleLink modelLink = config->ArmoryWeaponPrefab;
    const OrvaneEngine::CBundleLink ammoLink = config->ArmoryAmmoPrefab();
    _eventBus->Send(CBackgroundBundleDownloadBlockSignal(true));
    const std::vector<std::int32_t> bundleIds{modelLink.BundleId(), ammoLink.BundleId()};
    _bundleAnalytics->SendBundleLoadStart(bundleIds, EBundleDownloadSource::Armory);
    const std::shared_ptr<OrvaneEngine::CBundleLoadResult> request = _bundleManager->LoadBundles(bundleIds, token);
    _eventBus->Send(CArmoryShowDownloadSignal(request));
    {
        // Also when a newer load or a mode change cancels the wait: the download view lets go of the request and
        // background downloads go on, instead of staying paused until some later load in the armory.
        Platform::CScopeGuard released(
            [this]
            {
                _eventBus->Send(CArmoryHideDownloadSignal());
                _eventBus->Send(CBackgroundBundleDownloadBlockSignal(false));
            });
        // The request is polled once a frame, and the token is tested after each wait. A request
        // that is done at once skips the loop, and its show and hide signals go out without a
        // frame between them.
        while (!request->IsDone())
        {
            co_await Platform::NextFrame();
            token.ThrowIfCancellationRequested();
        }
    }
    // By now the guard has hidden the download view and released background downloads, so a
    // failure needs only its report and the empty result.
    if (request->Failed())
    {
        _bundleAnalytics->SendBundlesDownloadFail(request->Error(), EBundleDownloadSource::Armory);
        co_return Platform::CRef<CArmoryWeaponModel>();
    }
    _bundleAnalytics->SendBundlesDownloadFinish(EBundleDownloadSource::Armory);

    // Both templates are read before anything is placed, so a load cancelled on the way leaves nothing behind.
    const auto modelTemplate =
        co_await _bundleManager->LoadItemAsync<CArmoryWeaponModel>(modelLink, OrvaneEngine::EBundleCacheType::TemporaryCache, token);
    const auto ammoTemplate =
        co_await _bundleManager->LoadItemAsync<CArmoryAmmoModel>(ammoLink, OrvaneEngine::EBundleCacheType::TemporaryCache, token);
    // This is the last point where a cancelled load can stop. No wait follows, so the model and
    // its ammunition are placed in one go.
    token.ThrowIfCancellationRequested();
    // The holder is dereferenced without a test, so it must be assigned in the authored scene.
    CArmoryWeaponModel& model = _instantiator->Instantiate(*modelTemplate, &*_weaponHolder);
    const Platform::CRef<Platform::CObject> ammoAnchor = model.GetPartTransform(ServerData::EWeaponPartType::Ammo);
    // A model that has no ammunition anchor shows its cartridge at its own root.
    _instantiator->Instantiate(*ammoTemplate, ammoAnchor ? &*ammoAnchor : &model.Object());
    co_return Platform::CRef<CArmoryWeaponModel>(model);
}

} // namespace Morvik
