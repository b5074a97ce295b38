#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/events/Event.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CChestRoomChest;

/// The row of chests of the chest room, in scene order (which sets the order of their entrance). It passes the
/// room menu's orders on to every chest and the chests' taps on to the menu.
class CChestRoomChestsManager final : public Platform::CComponent, public IMenuInitializePart
{
public:
    void Initialize(CMorvikMenuCore& menu) override;

    /// Raised with the chest the player tapped while it was locked.
    OrvaneEngine::CEvent<Platform::CRef<CChestRoomChest>>& ChestClicked() { return _chestClicked; }
    const std::vector<Platform::CRef<CChestRoomChest>>& Chests() const { return _chests; }

    void ResetChests(int multiplier);
    Platform::CTask<> UnlockChestAsync(Platform::CRef<CChestRoomChest> chest, std::shared_ptr<ServerData::IValueEntity> reward,
                                       Platform::CCancellationToken token);
    void SetMultiplier(int multiplier);
    Platform::CTask<> SetMultiplierAsync(int multiplier, Platform::CCancellationToken token);
    Platform::CTask<> PlayLockedChestsIdlePulseAsync(Platform::CCancellationToken token);
    void SetChestsInteractable(bool interactable);
    void PrepareAppear();
    /// Chest i (from 0) appears after i times the step; a chest whose wait is cancelled stands at full size at once.
    Platform::CTask<> PlayAppearStaggeredAsync(float delayStep, Platform::CCancellationToken token);

private:
    void OnChestClicked(const Platform::CRef<CChestRoomChest>& chest);

    std::vector<Platform::CRef<CChestRoomChest>> _chests;
    OrvaneEngine::CEvent<Platform::CRef<CChestRoomChest>> _chestClicked{"CChestRoomChestsManager.ChestClicked"};

    AUTHORED_FIELDS(CChestRoomChestsManager, _chests)
};

} // namespace Morvik
