/*
 * Decides which weapon model stands in the viewer. The equipped weapon, load signals and retries
 * all end in LoadWeaponAsync, which cancels the load before it, clears the viewer and waits for
 * the instantiator. Success is announced with a loaded signal and failure with a download-failed
 * signal, while a cancelled load announces nothing.
 */
#include "game/ui/armory/scene/ArmoryWeaponProvider.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/armory/scene/ArmoryWeaponInstantiator.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryWeaponProvider);

void CArmoryWeaponProvider::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CArmoryWeaponProvider::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryWeaponProvider::OnLoadWeapon);
    _eventBus->Subscribe(this, &CArmoryWeaponProvider::OnRetryBundleDownload);
    _eventBus->Subscribe(this, &CArmoryWeaponProvider::OnGameModeLoadStarted);
    // With no weapon equipped the viewer stays empty until the first load signal.
    if (const auto& equipped = _user->Weapons().EquippedWeapon())
    {
        LoadWeaponAsync(equipped->Id()).Forget();
    }
}

void CArmoryWeaponProvider::OnLoadWeapon(const CArmoryLoadWeaponSignal& signal)
{
    if (signal.WeaponId == _currentWeaponId)
    {
        // The weapon is the one shown or on its way; whoever listens for a loaded model checks that one is there.
        _eventBus->Send(CArmoryWeaponLoadedSignal());
        return;
    }
    LoadWeaponAsync(signal.WeaponId).Forget();
}

void CArmoryWeaponProvider::OnRetryBundleDownload(const CRetryBundleDownloadSignal&)
{
    // A retry is ignored before any weapon was asked for, or when its model already stands in the
    // viewer.
    if (_currentWeaponId != ServerData::EWeaponId::None && !_targetModel)
    {
        LoadWeaponAsync(_currentWeaponId).Forget();
    }
}

void CArmoryWeaponProvider::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    CancelRunningLoad();
}

void CArmoryWeaponProvider::CancelRunningLoad()
{
    if (_loadingCts)
    {
        _loadingCts->Cancel();
    }
}

Platform::CTask<> CArmoryWeaponProvider::LoadWeaponAsync(ServerData::EWeaponId weaponId)
{
    CancelRunningLoad();
    _loadingCts = _ctsProvider->GetNewLinkedCts();
    // The load keeps its own token, because a newer load replaces _loadingCts while this one
    // waits.
    const Platform::CCancellationToken token = _loadingCts->Token();
    if (_targetModel)
    {
        _targetModel->Object().Destroy();
    }
    _targetModel = nullptr;
    // The id is stored before the wait, so a second request for the same weapon does not start
    // another load.
    _currentWeaponId = weaponId;
    const Platform::CRef<CArmoryWeaponModel> model = co_await _instantiator->InstantiateWeaponAsync(weaponId, token).CancelledBy(token);
    // An overtaken load must not touch _targetModel, which belongs to the newer one by now.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    if (!model)
    {
        _eventBus->Send(CBundleDownloadFailedSignal(true));
        co_return;
    }
    _targetModel = model;
    _eventBus->Send(CArmoryWeaponLoadedSignal());
}

} // namespace Morvik
