/*
 * Picks a picture for a generated opponent and later resolves the kept choice to a sprite name.
 * Initialize must run first, because it builds the sprite list that user-avatar indexes point
 * into; until then each draw yields no picture or a generic one. A draw becomes an index plus a
 * flag, and GetVisual uses the flag to choose between that list and the generic pictures.
 */
#include "game/player/avatars/OpponentAvatarGenerator.h"

#include "platform/core/RandomSource.h"
#include "data/records/user/EAvatarIcon.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/player/avatars/ProfilePicturesManager.h"

namespace Morvik
{

using ServerData::EAvatarIcon;

COpponentAvatarGenerator::COpponentAvatarGenerator(CProfilePicturesManager& profilePictures, const CResourceConfigs& resourceConfigs)
    : _profilePictures(profilePictures), _resourceConfigs(resourceConfigs)
{
}

void COpponentAvatarGenerator::Initialize()
{
    _avatarIcons.clear();
    for (EAvatarIcon icon : GetAvatarIcons())
    {
        // The first config with the icon's id wins and an icon without one is skipped, so a
        // position in _avatarIcons is not the enum value. Kept indexes therefore shift if an
        // earlier icon gains or loses its config.
        for (const auto& config : _resourceConfigs.PlayerAvatars)
        {
            if (config.AvatarIconId == static_cast<int>(icon))
            {
                _avatarIcons.push_back(config.AvatarSprite);
                break;
            }
        }
    }
}

const std::vector<EAvatarIcon>& COpponentAvatarGenerator::GetAvatarIcons()
{
    static const std::vector<EAvatarIcon> icons = []
    {
        std::vector<EAvatarIcon> all;
        for (const auto& [icon, name] : Platform::EnumEntries<EAvatarIcon>())
        {
            if (icon != EAvatarIcon::None && icon != EAvatarIcon::Custom)
            {
                all.push_back(icon);
            }
        }
        return all;
    }();
    return icons;
}

SOpponentAvatarData COpponentAvatarGenerator::GenerateNewData()
{
    return GenerateNewData(Platform::CRandomSource::Global().Range(0.0f, 1.0f));
}

// With the present thresholds a draw of 0.2 gives no picture, 0.5 a player avatar and 0.9 a
// generic picture.
SOpponentAvatarData COpponentAvatarGenerator::GenerateNewData(float draw)
{
    if (draw <= NoAvatarChance)
    {
        return {-1, false};
    }
    if (draw <= UserAvatarChance && AvatarIconCount() > 0)
    {
        return {Platform::CRandomSource::Global().Range(0, AvatarIconCount()), true};
    }
    // Without any avatar sprite the draw falls through to the generic pictures rather than naming an icon that
    // does not exist.
    return {_profilePictures.GetRandomIconIndex(), false};
}

const std::string& COpponentAvatarGenerator::GenerateNewVisual()
{
    const SOpponentAvatarData data = GenerateNewData();
    return GetVisual(data.Index, data.IsUserAvatar);
}

// An index past the end of either list falls back to the no-avatar picture, so descriptions kept
// from a longer list still resolve.
const std::string& COpponentAvatarGenerator::GetVisual(int index, bool isUserAvatar) const
{
    if (index < 0)
    {
        return _profilePictures.GetNoAvatarPicture();
    }
    if (isUserAvatar)
    {
        return index < AvatarIconCount() ? _avatarIcons[static_cast<std::size_t>(index)] : _profilePictures.GetNoAvatarPicture();
    }
    return _profilePictures.GetIconByIndex(index);
}

} // namespace Morvik
