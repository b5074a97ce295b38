#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>
#include <vector>

namespace ServerData
{
enum class EAvatarIcon : int;
}

namespace Morvik
{

class CProfilePicturesManager;
class CResourceConfigs;

/// Which picture a generated opponent shows, in the form the leaderboards keep: an index and whether it points into
/// the player-selectable avatars (else into the generic profile pictures); an index below 0 is no picture.
struct SOpponentAvatarData
{
    int Index = -1;
    bool IsUserAvatar = false;

    bool operator==(const SOpponentAvatarData&) const = default;
};

/// Draws the pictures of generated opponents (headshot-event bots, league players, the duel's opponent) and turns a
/// kept description back into a sprite.
class COpponentAvatarGenerator final : public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Cumulative thresholds of one draw: up to the first no picture, up to the second a player avatar.
    static constexpr float NoAvatarChance = 0.3f;
    static constexpr float UserAvatarChance = 0.8f;

    COpponentAvatarGenerator(CProfilePicturesManager& profilePictures, const CResourceConfigs& resourceConfigs);

    /// Looks up the sprite of every avatar of the table that the game ships.
    void Initialize() override;

    /// Every avatar a player can choose, in table order (no None, no Custom).
    static const std::vector<ServerData::EAvatarIcon>& GetAvatarIcons();

    SOpponentAvatarData GenerateNewData();
    /// The description of a draw taken from an explicit value in [0, 1], for callers that draw themselves.
    SOpponentAvatarData GenerateNewData(float draw);
    /// The sprite of a fresh draw, where the description is not kept.
    const std::string& GenerateNewVisual();
    /// The sprite (atlas name) of a kept description.
    const std::string& GetVisual(int index, bool isUserAvatar) const;

    int AvatarIconCount() const { return static_cast<int>(_avatarIcons.size()); }

private:
    CProfilePicturesManager& _profilePictures;
    const CResourceConfigs& _resourceConfigs;
    /// The sprites of the avatar table's icons that have one, in table order.
    std::vector<std::string> _avatarIcons;
};

} // namespace Morvik
