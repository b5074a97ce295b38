/*
 * Draws one preview card from a user card record: the base card takes the name, flag, counts and
 * weapon, and this class adds the rank picture, the avatar and two optional parts. The setters for
 * position and sibling index place the card among its neighbours and leave its contents alone.
 */
#include "game/ui/league/cards/LeagueLeaderboardPromotedCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardPromotedCard);

void CLeagueLeaderboardPromotedCard::Setup(const CLeagueLeaderboardUserCardData& data)
{
    CLeagueLeaderboardBaseCard::Setup(data.Name(), data.FlagIcon(), data.RankCount(), data.CountKills(), data.CountHeadshots(),
                                      data.UsedWeaponId());
    // A league without a config keeps the picture already on the card.
    if (const auto* rank = _resourceConfigs->GetLeagueConfig(data.RankId()))
    {
        _rankIconImage->SetSprite(LoadSpriteOrDefault(rank->Icon));
    }
    _avatarImage->SetSprite(
        LoadSpriteOrDefault(_opponentAvatarGenerator->GetVisual(data.AvatarIconIndex(), data.IsUserCollectionAvatarIcon())));
    if (auto* button = _weaponGotoArmory.Get())
    {
        button->SetWeaponId(data.UsedWeaponId());
    }
    // The badge is set for both values, so a card set up again for a player without premium loses
    // it.
    if (auto* premium = _premiumBadge.Get())
    {
        premium->SetActive(data.IsPremium());
    }
}

void CLeagueLeaderboardPromotedCard::SetPositionY(float y)
{
    auto& rect = RectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void CLeagueLeaderboardPromotedCard::SetSiblingIndex(int index)
{
    // The index must be zero or more: the cast to an unsigned type would turn -1 into a huge
    // number.
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
}

} // namespace Morvik
