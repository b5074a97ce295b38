#pragma once

#include <string>
#include <vector>

namespace Morvik
{

/// The generic profile pictures that generated opponents may show, and the picture of someone without one; sprites
/// by their atlas names, a picture's index being its place in the list.
struct CProfilePicturesConfig
{
    std::string NoAvatarPicture = "icons/avatar_none";
    std::vector<std::string> Pictures = {"icons/profile_picture_1", "icons/profile_picture_2", "icons/profile_picture_3",
                                         "icons/profile_picture_4", "icons/profile_picture_5"};
};

/// Hands out the generic profile pictures at random without repeats until every one has been given once.
class CProfilePicturesManager final
{
public:
    explicit CProfilePicturesManager(const CProfilePicturesConfig& config);

    /// A picture index not handed out since the last refill (the list refills itself when used up); -1 when there
    /// are no pictures at all.
    int GetRandomIconIndex();
    /// The picture of an index; an index outside the list gives the no-avatar picture.
    const std::string& GetIconByIndex(int index) const;
    const std::string& GetNoAvatarPicture() const { return _config.NoAvatarPicture; }
    /// Makes every picture free again (adds each index once more).
    void Refill();

    int PictureCount() const { return static_cast<int>(_config.Pictures.size()); }

private:
    const CProfilePicturesConfig& _config;
    std::vector<int> _freeIndexPictures;
};

} // namespace Morvik
