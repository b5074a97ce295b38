#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "game/ui/chestroom/ChestRoomKeyEntry.h"

#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

/// The row of key slots in the chest room's footer: as many slots as the current wave of keys, the owned keys at its
/// right end, so that spending one empties the leftmost owned slot.
class CChestRoomKeysPanel final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator) { _instantiator = &instantiator; }

    void SetKeys(int ownedCount, int slotCount);

    const std::vector<Platform::CRef<CChestRoomKeyEntry>>& KeyEntries() const { return _keyEntries; }

private:
    Platform::CRef<CChestRoomKeyEntry> _keyEntryTemplate;
    Platform::CRef<Platform::CObject> _keysLayout;
    /// Made as needed and kept for the panel's life; the ones beyond the wave are switched off.
    std::vector<Platform::CRef<CChestRoomKeyEntry>> _keyEntries;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;

    AUTHORED_FIELDS(CChestRoomKeysPanel, _keyEntryTemplate, _keysLayout)
};

} // namespace Morvik
