#pragma once

namespace Morvik
{

struct CSavedSprites;

/// Whoever holds the pictures that go into the save with the player.
class ISavedSpritesSource
{
public:
    virtual ~ISavedSpritesSource() = default;
    virtual CSavedSprites GetSavedSprites() const = 0;
};

} // namespace Morvik
