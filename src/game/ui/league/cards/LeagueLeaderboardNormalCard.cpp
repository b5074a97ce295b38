#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardNormalCard);

void CLeagueLeaderboardNormalCard::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    // PENDING: the whole row: position, avatar, badge, weapon button and the player's visibility.
    _data = std::dynamic_pointer_cast<CLeagueLeaderboardUserCardData>(data);
}

void CLeagueLeaderboardNormalCard::Recycle(std::function<void()> onComplete)
{
    Object().SetActive(false);
    if (onComplete)
    {
        onComplete();
    }
}

void CLeagueLeaderboardNormalCard::SetPosition(Platform::vec3 position)
{
    Object().Transform().SetLocalPosition(position);
}

void CLeagueLeaderboardNormalCard::SetParent(Platform::CObject& parent)
{
    Object().SetParent(&parent);
}

Platform::vec3 CLeagueLeaderboardNormalCard::ObjectPosition() const
{
    return Object().Transform().Position();
}

int CLeagueLeaderboardNormalCard::DataIndex() const
{
    return _data ? _data->Position() - 1 : -1;
}

bool CLeagueLeaderboardNormalCard::IsOwnedPlayerData() const
{
    return _data && _data->IsPlayer();
}

void CLeagueLeaderboardNormalCard::RepaintCardBackground()
{
    // PENDING: the player's highlight and badge.
}

void CLeagueLeaderboardNormalCard::RepaintPlayerImage()
{
    // PENDING: the avatars.
}

void CLeagueLeaderboardNormalCard::SetVisible(bool isVisible)
{
    _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

bool CLeagueLeaderboardNormalCard::IsVisible() const
{
    return _canvasGroup->Alpha() > 0;
}

void CLeagueLeaderboardNormalCard::ShowInfo() const
{
    // PENDING: the debug line.
}

} // namespace Morvik
