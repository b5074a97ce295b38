/*
 * Grows a row of cloned key slots to the requested count and marks the owned ones by counting back
 * from the last active slot.
 */
#include "game/ui/chestroom/ChestRoomKeysPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/ui/chestroom/ChestRoomKeyEntry.h"

namespace Morvik
{

void CChestRoomKeysPanel::SetKeys(int ownedCount, int slotCount)
{
    while (static_cast<int>(_keyEntries.size()) < slotCount)
    {
        auto& entry = _instantiator->Instantiate(*_keyEntryTemplate, _keysLayout.Get());
        entry.Object().SetActive(true);
        _keyEntries.emplace_back(entry);
    }
    for (int i = 0; i < static_cast<int>(_keyEntries.size()); ++i)
    {
        auto& entry = *_keyEntries[static_cast<std::size_t>(i)];
        const bool active = i < slotCount;
        entry.Object().SetActive(active);
        if (active)
        {
            // With 3 slots and 1 owned key only index 2 passes; with 0 owned none does, and with 3
            // or more all do.
            entry.SetOwned(i >= slotCount - ownedCount);
        }
    }
}

REGISTER_COMPONENT(CChestRoomKeysPanel);

} // namespace Morvik
