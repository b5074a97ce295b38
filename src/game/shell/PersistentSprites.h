#pragma once

#include "platform/core/OrderedMap.h"
#include "game/save/ISavedSpritesSource.h"
#include "game/save/SavedSprites.h"

#include <memory>

namespace Platform
{
class CSprite;
}

namespace Morvik
{

/// The pictures the game fetched while it ran and keeps with the save, so that a restart shows them without
/// fetching them again (the player's social-network avatar): ready sprites for the screens, PNG records for the save.
class CPersistentSprites final : public ISavedSpritesSource
{
public:
    using CSpritePtr = std::shared_ptr<const Platform::CSprite>;

    /// Keeps the sprite under its type, in place of an earlier one, and makes its record from the sprite's texture.
    void SetSprite(EPersistentSpriteType type, CSpritePtr sprite);
    bool TryGetSprite(EPersistentSpriteType type, CSpritePtr& sprite) const;
    /// The records of the pictures held now, for the save being written.
    CSavedSprites GetSavedSprites() const override;
    /// Makes sprites of the pictures the boot read from the save; each is saved again with the next save.
    void PreloadSprites(const CSavedSprites& sprites);

private:
    Platform::COrderedMap<EPersistentSpriteType, CSpritePtr> _sprites;
    Platform::COrderedMap<EPersistentSpriteType, CSavedSprite> _savedSprites;
};

} // namespace Morvik
