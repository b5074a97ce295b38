#pragma once

#include "game/save/SavedGameData.h"

namespace Morvik
{

class CUserDataHandler;

/// The pictures the game keeps with the save, such as downloaded avatars.
// PENDING: downloading and showing the pictures is to come with the persistent sprites; until then the store only
// carries them from the boot's load into the next write, so none is lost.
class CPersistentSprites final
{
public:
    explicit CPersistentSprites(CUserDataHandler& userDataHandler) : _userDataHandler(userDataHandler) {}

    /// Takes the pictures the boot read from the save.
    void PreloadSprites(const CSavedSprites& sprites);
    const CSavedSprites& Sprites() const;

private:
    CUserDataHandler& _userDataHandler;
};

} // namespace Morvik
