/*
 * Deals picture indexes like cards from a shuffled pack: each draw removes a random entry from the
 * free list, and an empty list is filled again before the next draw. With five pictures, five
 * draws give five different indexes, though the sixth may equal the fifth.
 */
#include "game/player/avatars/ProfilePicturesManager.h"

#include "platform/core/RandomSource.h"

namespace Morvik
{

CProfilePicturesManager::CProfilePicturesManager(const CProfilePicturesConfig& config) : _config(config)
{
    Refill();
}

int CProfilePicturesManager::GetRandomIconIndex()
{
    if (_freeIndexPictures.empty())
    {
        Refill();
    }
    // Still empty after a refill means that the config lists no pictures.
    if (_freeIndexPictures.empty())
    {
        return -1;
    }
    const int slot = Platform::CRandomSource::Global().Range(0, static_cast<int>(_freeIndexPictures.size()));
    const int index = _freeIndexPictures[static_cast<std::size_t>(slot)];
    _freeIndexPictures.erase(_freeIndexPictures.begin() + slot);
    return index;
}

const std::string& CProfilePicturesManager::GetIconByIndex(int index) const
{
    if (index < 0 || index >= PictureCount())
    {
        return GetNoAvatarPicture();
    }
    return _config.Pictures[static_cast<std::size_t>(index)];
}

void CProfilePicturesManager::Refill()
{
    for (int index = 0; index < PictureCount(); ++index)
    {
        _freeIndexPictures.push_back(index);
    }
}

} // namespace Morvik
