/*
 * Binds one pooled league row to its data and draws it through the base card's Setup. Use is the
 * entry point: it checks the data type, stores the row, then repaints the texts, badges,
 * background, avatar and visibility in turn. The same card serves different players over time, so
 * state from the previous row is overwritten or switched off. The queries about index and
 * ownership answer from the stored row and cope with there being none yet.
 */
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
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
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WeaponRarityCard.h"

#include <algorithm>
#include <typeinfo>

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardNormalCard);

void CLeagueLeaderboardNormalCard::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    // The pool hands over a base type, so the cast is checked. On null or a foreign type the error
    // is logged and the card keeps its previous row and look.
    auto row = std::dynamic_pointer_cast<CLeagueLeaderboardUserCardData>(data);
    if (!row)
    {
        const auto* given = data.get();
        const std::string typeName = given ? Platform::TypeName(typeid(*given)) : std::string("null");
        Platform::LogError("Invalid data type: {}. Expected: {}", typeName, "CLeagueLeaderboardUserCardData");
        return;
    }
    _data = std::move(row);
    // Reads the parent's size, so the card should already sit under its list here; SetParent does
    // not fit the width again.
    FitParentWidth();
    // The player's own row never shows a flag.
    const auto flag = _data->IsPlayer() ? ECountryFlagIcon::None : _data->FlagIcon();
    Setup(_data->Name(), flag, _data->RankCount(), _data->CountKills(), _data->CountHeadshots(), _data->UsedWeaponId());
    if (auto* button = _weaponGotoArmory.Get())
    {
        button->SetWeaponId(_data->UsedWeaponId());
    }
    _positionText->SetValue(_data->Position());
    if (auto* premium = _premiumBadge.Get())
    {
        premium->SetActive(_data->IsPremium());
    }
    RepaintCardBackground();
    RepaintPlayerImage();
    if (!_isStatic)
    {
        if (auto* parent = _data->Parent().Get())
        {
            // Other players' rows are shown regardless; the player's own row depends on the list.
            // For a static card, or with no parent list, the visibility is left as it was.
            SetVisible(parent->CanShowPlayerCard() || !_data->IsPlayer());
        }
    }
}

void CLeagueLeaderboardNormalCard::FitParentWidth() const
{
    auto& rect = RectTransform();
    auto* parent = rect.ParentRect();
    if (_sideMargin < 0 || !parent)
    {
        return;
    }
    // With a parent 1000 wide and a margin of 20 the row becomes 960 wide. A parent of 30 would
    // give -10, which is clamped to 0.
    rect.SetSizeWithCurrentAnchors(0, std::max(0.0f, parent->Size().x - 2 * _sideMargin));
}

void CLeagueLeaderboardNormalCard::Recycle(std::function<void()> onComplete)
{
    // The card is off before the callback runs, and the callback runs within this call. The stored
    // row is kept, so DataIndex still answers for it until the next Use.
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
    // Positions count from 1 and indices from 0, so position 1 gives index 0; -1 means no row has
    // been set.
    return _data ? _data->Position() - 1 : -1;
}

bool CLeagueLeaderboardNormalCard::IsOwnedPlayerData() const
{
    return _data && _data->IsPlayer();
}

void CLeagueLeaderboardNormalCard::RepaintCardBackground()
{
    // The highlight is first taken off for every row, tweener before badge, because a reused card
    // may have shown the player last time. Only the player's row then gets it back, in the
    // opposite order, so the tweener starts on an active badge.
    if (auto* tweener = _playerBadgeTweener.Get())
    {
        tweener->Disable();
    }
    if (auto* badge = _playerBadge.Get())
    {
        badge->SetActive(false);
    }
    const bool isPlayer = _data && _data->IsPlayer();
    if (auto* swapper = _cardBgSwapper.Get())
    {
        // Sprite 0 is the player's background and sprite 1 everyone else's, so the swapper's list
        // must keep that order.
        swapper->SetSprite(isPlayer ? 0 : 1);
    }
    if (!isPlayer)
    {
        return;
    }
    if (auto* badge = _playerBadge.Get())
    {
        badge->SetActive(true);
    }
    if (auto* tweener = _playerBadgeTweener.Get())
    {
        tweener->Enable();
    }
}

void CLeagueLeaderboardNormalCard::RepaintPlayerImage()
{
    if (!_data)
    {
        return;
    }
    if (_data->IsPlayer())
    {
        // The player's avatar is set up by the handler directly on the image; opponents' pictures
        // are looked up from the index and collection flag in their row.
        _userAvatarHandler->SetupAvatar(*_avatarImage);
        return;
    }
    _avatarImage->SetSprite(
        LoadSpriteOrDefault(_opponentAvatarGenerator->GetVisual(_data->AvatarIconIndex(), _data->IsUserCollectionAvatarIcon())));
}

void CLeagueLeaderboardNormalCard::SetVisible(bool isVisible)
{
    // A hidden row keeps its place but takes no touches, so its armory button cannot be pressed unseen.
    _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(isVisible);
    _canvasGroup->SetBlocksRaycasts(isVisible);
}

bool CLeagueLeaderboardNormalCard::IsVisible() const
{
    // Reports the alpha alone, so a row whose object Recycle has switched off can still count as
    // visible.
    return _canvasGroup->Alpha() > 0;
}

void CLeagueLeaderboardNormalCard::ShowInfo() const
{
    if (_data)
    {
        Platform::LogDebug("LeagueProfileInfo: IconIndex: {}, IsUserCollection: {}", _data->AvatarIconIndex(),
                           _data->IsUserCollectionAvatarIcon());
    }
}

} // namespace Morvik
