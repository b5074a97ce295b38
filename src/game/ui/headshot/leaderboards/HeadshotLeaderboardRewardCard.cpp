/*
 * Fills a pooled row card from a leaderboard record and refills it whenever the list hands it
 * another one. Use stores the record first, and the repaint steps then read it through _data,
 * IsPlayer and Position. Inject has to come before Initialize, which subscribes to avatar changes
 * through the injected bus. That signal repaints the picture only while the card holds the
 * player's row.
 */
#include "game/ui/headshot/leaderboards/HeadshotLeaderboardRewardCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/account/AccountSignals.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/LeaderboardWeaponReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotLeaderboardRewardCard);

void CHeadshotLeaderboardRewardCard::Inject(CUserAvatarHandler& avatarHandler, OrvaneEngine::IEventBus& eventBus)
{
    _avatarHandler = &avatarHandler;
    _eventBus = &eventBus;
}

void CHeadshotLeaderboardRewardCard::Initialize()
{
    _eventBus->Subscribe(this, &CHeadshotLeaderboardRewardCard::OnAvatarChanged);
}

void CHeadshotLeaderboardRewardCard::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    // A record of another type, or a null one, leaves the card exactly as it was, including its
    // previous record and its active state.
    auto row = std::dynamic_pointer_cast<CHeadshotRewardLeaderboardData>(data);
    if (!row)
    {
        return;
    }
    _data = std::move(row);
    SetActive(true);
    RepaintIcon();
    RepaintRewards();
    RepaintPosition();
    RepaintCardColor();
    RefreshPlayerTag();
    RepaintPercentage();
    RepaintPlayerImage();
}

void CHeadshotLeaderboardRewardCard::Recycle(std::function<void()> onComplete)
{
    // The record is kept, so IsPlayer, Position and DataIndex go on answering for the last row
    // until the next Use. Hiding takes no time, so the callback runs before this returns.
    SetActive(false);
    if (onComplete)
    {
        onComplete();
    }
}

void CHeadshotLeaderboardRewardCard::SetPosition(Platform::vec3 position)
{
    Object().Transform().SetLocalPosition(position);
}

void CHeadshotLeaderboardRewardCard::SetParent(Platform::CObject& parent)
{
    Object().SetParent(&parent);
}

Platform::vec3 CHeadshotLeaderboardRewardCard::ObjectPosition() const
{
    return Object().Transform().Position();
}

int CHeadshotLeaderboardRewardCard::DataIndex() const
{
    // Ranks start at 1 and list indices at 0: rank 7 gives index 6, and a card that has had no
    // record gives -1.
    return _data ? _data->Position - 1 : -1;
}

bool CHeadshotLeaderboardRewardCard::IsPlayer() const
{
    return _data && _data->IsPlayer;
}

int CHeadshotLeaderboardRewardCard::Position() const
{
    return _data ? _data->Position : 0;
}

OrvaneEngine::CUiComponentImage& CHeadshotLeaderboardRewardCard::BackgroundImage() const
{
    return *_backgroundImage;
}

Platform::CRectTransform& CHeadshotLeaderboardRewardCard::RectTransform() const
{
    return _rectTransform.IsSet() ? *_rectTransform : Object().RequireComponent<Platform::CRectTransform>();
}

void CHeadshotLeaderboardRewardCard::SetActive(bool active)
{
    if (auto* layout = _rewardsLayout.Get())
    {
        layout->SetActive(active);
    }
    Object().SetActive(active);
}

void CHeadshotLeaderboardRewardCard::SetVisible(bool visible)
{
    if (auto* group = _canvasGroup.Get())
    {
        group->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

void CHeadshotLeaderboardRewardCard::RepaintIcon()
{
    _userImage->SetColor(IsPlayer() ? _playerColorPosition : _normalColorPosition, true);
}

void CHeadshotLeaderboardRewardCard::RepaintRewards()
{
    // The card may still show the prizes of its previous row, so every slot is switched off before
    // the new rewards claim theirs.
    _weaponReward->SetActive(false);
    for (const auto& slot : _currencyRewards)
    {
        slot->SetActive(false);
    }
    if (!_data)
    {
        return;
    }
    std::size_t index = 0;
    for (const auto& reward : _data->Rewards)
    {
        // The reward's type picks the slot: consumables take the currency slots in list order, a
        // tag goes to the single weapon slot, and other types are passed over. Two consumables and
        // a tag fill currency slots 0 and 1 and the weapon slot.
        if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
        {
            // The shipped pool fits every row; a record with more currencies than slots shows those that fit.
            if (index >= _currencyRewards.size())
            {
                Platform::LogWarning("A headshot leaderboard row has {} currency slots; {} is not shown", _currencyRewards.size(),
                                     Platform::EnumName(consumable->Id()));
                // Goes on instead of stopping, so a tag listed after the surplus currencies still
                // reaches the weapon slot.
                continue;
            }
            _currencyRewards[index++]->Setup(std::move(consumable));
        }
        else if (auto tag = std::dynamic_pointer_cast<const ServerData::CTagValueEntity>(reward))
        {
            _weaponReward->Setup(*tag);
        }
    }
}

void CHeadshotLeaderboardRewardCard::RepaintPosition()
{
    const int position = Position();
    _positionText->SetValue(position);
    // With three colours, ranks 1 to 3 read entries 0 to 2 and rank 4 hides the badge. The lower
    // bound covers rank 0, which stands for no record and would otherwise wrap to a huge index.
    const bool tinted = position >= 1 && position <= static_cast<int>(_topColors.size());
    _topPositionBg->SetActive(tinted);
    if (tinted)
    {
        _topPositionBg->SetColor(_topColors[static_cast<std::size_t>(position - 1)], true);
    }
}

void CHeadshotLeaderboardRewardCard::RepaintCardColor()
{
    _backgroundImage->SetColor(IsPlayer() ? _playerCardColor : _normalCardColor, true);
}

void CHeadshotLeaderboardRewardCard::RefreshPlayerTag()
{
    _playerTag->SetActive(IsPlayer());
    if (auto* resizer = _playerTagBgResizer.Get(); resizer && IsPlayer())
    {
        resizer->Resize();
    }
}

std::string CHeadshotLeaderboardRewardCard::PercentText(float percent)
{
    return Platform::Format("{0}%", percent);
}

void CHeadshotLeaderboardRewardCard::RepaintPercentage()
{
    if (auto* text = _percentageText.Get(); text && _data)
    {
        text->SetValue(PercentText(_data->Percent));
    }
}

void CHeadshotLeaderboardRewardCard::RepaintPlayerImage()
{
    // The player's picture comes from the avatar handler, not from the record's UserAvatar, so an
    // avatar change can be shown without rebuilding the row.
    if (!IsPlayer())
    {
        RepaintPlainImage();
        return;
    }
    // Without a picture of the player's own the handler leaves its no-avatar picture, which the player's row keeps.
    _playerImage->SetActive(true);
    _avatarHandler->SetupAvatar(*_playerImage);
}

void CHeadshotLeaderboardRewardCard::RepaintPlainImage()
{
    // A row without an avatar hides the image, because the reused card may still hold the sprite
    // of the row before.
    const bool hasAvatar = _data && !_data->UserAvatar.empty();
    _playerImage->SetActive(hasAvatar);
    if (hasAvatar)
    {
        _playerImage->SetSprite(LoadSpriteOrDefault(_data->UserAvatar));
    }
}

void CHeadshotLeaderboardRewardCard::OnAvatarChanged(const CUserAvatarChangedSignal&)
{
    // Checked when the signal arrives, since one card can hold the player's row now and another
    // row after scrolling.
    if (IsPlayer())
    {
        RepaintPlayerImage();
    }
}

} // namespace Morvik
