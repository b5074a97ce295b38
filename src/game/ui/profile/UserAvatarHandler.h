#pragma once

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace Morvik
{

/// Paints the player's avatar into images.
// PENDING: the avatar the player chose among the owned avatar entities, and downloaded pictures; every player shows
// the default avatar until then.
class CUserAvatarHandler final
{
public:
    void PaintAvatar(OrvaneEngine::CUiComponentImage& image) const;
};

} // namespace Morvik
