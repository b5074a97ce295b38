#include "game/shell/PersistentSprites.h"

#include "game/save/UserDataHandler.h"

namespace Morvik
{

void CPersistentSprites::PreloadSprites(const CSavedSprites& sprites)
{
    _userDataHandler.PersistentSprites() = sprites;
}

const CSavedSprites& CPersistentSprites::Sprites() const
{
    return _userDataHandler.PersistentSprites();
}

} // namespace Morvik
