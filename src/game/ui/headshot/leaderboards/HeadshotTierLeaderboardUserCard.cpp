/*
 * Shows one row's avatar on the track, slides it to its place and carries its rank plate along.
 * Repaint copies what it needs from the row, then paints picture, rank and position from those
 * copies. Once SetLabelLayers has moved plate and number to shared layers, they are no longer
 * children of the avatar, so SetX, SetViewIndex and SetLabelActive must pass on its place, order
 * and visibility. Two events stop the highlight as the menu closes and refresh the player's
 * picture.
 */
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardUserCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardData.h"
#include "game/ui/profile/UserAvatarHandler.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotTierLeaderboardUserCard);

void CHeadshotTierLeaderboardUserCard::Inject(CUserAvatarHandler& avatarHandler, OrvaneEngine::IEventBus& eventBus)
{
    _avatarHandler = &avatarHandler;
    _eventBus = &eventBus;
}

void CHeadshotTierLeaderboardUserCard::Initialize()
{
    _eventBus->Subscribe(this, &CHeadshotTierLeaderboardUserCard::OnMenuCloseStart);
    _eventBus->Subscribe(this, &CHeadshotTierLeaderboardUserCard::OnAvatarChanged);
}

void CHeadshotTierLeaderboardUserCard::Repaint(const CHeadshotTierUserData& user, Platform::CRectTransform& holder)
{
    _holder = holder;
    _icon = user.Icon;
    _position = user.Position();
    _isPlayer = user.IsPlayer();
    _progress = user.Progress();
    _lastProgress = user.LastProgress();
    RepaintIcon();
    RepaintPosition();
    RepaintProgress();
}

void CHeadshotTierLeaderboardUserCard::RepaintIcon()
{
    _noAvatarImage->SetColor(_isPlayer ? _playerColorPosition : _normalColorPosition, true);
    if (!_isPlayer)
    {
        RepaintPlainIcon();
        return;
    }
    // Without a picture of the player's own the handler leaves its no-avatar picture, which the player's disc keeps.
    _userImage->SetActive(true);
    _avatarHandler->SetupAvatar(*_userImage);
}

void CHeadshotTierLeaderboardUserCard::RepaintPlainIcon()
{
    _userImage->SetActive(!_icon.empty());
    if (!_icon.empty())
    {
        _userImage->SetSprite(LoadSpriteOrDefault(_icon));
    }
}

void CHeadshotTierLeaderboardUserCard::RepaintPosition()
{
    _positionText->SetValue(_position);
    _yourPositionBg->SetActive(_isPlayer);
    // Switched off explicitly for the others, since a reused card may still be running the
    // player's highlight.
    if (auto* tweener = _yourPositionTweener.Get())
    {
        if (_isPlayer)
        {
            tweener->Enable();
        }
        else
        {
            tweener->Disable();
        }
    }
}

Platform::CRectTransform& CHeadshotTierLeaderboardUserCard::RectTransform() const
{
    return *_rectTransform;
}

float CHeadshotTierLeaderboardUserCard::TrackLength() const
{
    if (!_holder)
    {
        return 0;
    }
    // A track 500 wide and an avatar 60 wide leave 440; an avatar wider than its track stays at 0.
    return std::max(0.0f, _holder->Size().x - _rectTransform->Size().x);
}

void CHeadshotTierLeaderboardUserCard::RepaintProgress()
{
    // An older slide still running would go on writing x against the new one.
    _slide.Kill();
    const float length = TrackLength();
    // Placed at the start at once, so a reused card does not show at its former spot. With a
    // length of 440, a last progress of 0.25 and a new one of 0.5, it slides from 110 to 220.
    SetX(length * _lastProgress);
    _slide = Platform::TweenFloat(*this, length * _lastProgress, length * _progress, SlideDuration, [this](float x) { SetX(x); })
                 .SetEase(Platform::EEase::InOutSine);
}

void CHeadshotTierLeaderboardUserCard::SetViewIndex(int index)
{
    const auto sibling = static_cast<std::size_t>(std::max(0, index));
    Object().SetSiblingIndex(sibling);
    // The same index in each parent stacks plates and numbers in the avatars' order.
    if (auto* label = _label.Get(); label && _labelMoved)
    {
        label->Object().SetSiblingIndex(sibling);
        NumberRect().Object().SetSiblingIndex(sibling);
    }
}

Platform::CRectTransform& CHeadshotTierLeaderboardUserCard::NumberRect() const
{
    return _positionText->Object().RequireComponent<Platform::CRectTransform>();
}

void CHeadshotTierLeaderboardUserCard::SetLabelLayers(Platform::CRectTransform& plates, Platform::CRectTransform& numbers)
{
    auto* label = _label.Get();
    // The move happens once: a reused card keeps its layers, and later calls return here.
    if (!label || _labelMoved)
    {
        return;
    }
    // The plate hangs from the avatar's bottom centre; that place is kept as an offset from the avatar's own.
    const Platform::vec2 size = _rectTransform->Size();
    const Platform::vec2 plateSize = label->Size();
    // An avatar 60 by 60 with its plate at (0, -4) gives an offset of (30, -34), so at x 110 and y
    // 0 the plate stands at (140, -34).
    _labelOffset = label->AnchoredPosition() + Platform::vec2(size.x / 2, -size.y / 2);
    // Both get the same anchors, pivot and size, so that SetX can give them one shared position.
    for (auto [rect, layer] : {std::pair{label, &plates}, std::pair{&NumberRect(), &numbers}})
    {
        rect->Object().SetParent(&layer->Object());
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeWithCurrentAnchors(0, plateSize.x);
        rect->SetSizeWithCurrentAnchors(1, plateSize.y);
    }
    // Set before the two calls below, which skip plate and number until it is true. They bring
    // both in line with the avatar's current state and place.
    _labelMoved = true;
    SetLabelActive(_labelActive);
    SetX(_rectTransform->AnchoredPosition().x);
}

void CHeadshotTierLeaderboardUserCard::SetLabelShown(bool shown)
{
    SetLabelActive(shown);
}

void CHeadshotTierLeaderboardUserCard::OnGetFromPool()
{
    SetLabelActive(true);
}

// Plate and number hang under other parents and would stay in sight after the avatar has gone, so
// they are hidden by hand.
void CHeadshotTierLeaderboardUserCard::OnReturnToPool()
{
    SetLabelActive(false);
}

void CHeadshotTierLeaderboardUserCard::SetLabelActive(bool active)
{
    // Kept even when nothing has moved yet, so that SetLabelLayers can apply it; until then the
    // label itself is left as it is.
    _labelActive = active;
    if (auto* label = _label.Get(); label && _labelMoved)
    {
        label->Object().SetActive(active);
        NumberRect().Object().SetActive(active);
    }
}

void CHeadshotTierLeaderboardUserCard::SetX(float x)
{
    _rectTransform->SetAnchoredPosition({x, _rectTransform->AnchoredPosition().y});
    if (auto* label = _label.Get(); label && _labelMoved)
    {
        const Platform::vec2 at{x + _labelOffset.x, _rectTransform->AnchoredPosition().y + _labelOffset.y};
        label->SetAnchoredPosition(at);
        NumberRect().SetAnchoredPosition(at);
    }
}

void CHeadshotTierLeaderboardUserCard::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    // The closing of other menus is ignored. The highlight comes back with the next
    // RepaintPosition of a player's card.
    if (signal.MenuId != static_cast<std::int32_t>(EMenuId::HeadshotEventMenu))
    {
        return;
    }
    if (auto* tweener = _yourPositionTweener.Get())
    {
        tweener->Disable();
    }
}

void CHeadshotTierLeaderboardUserCard::OnAvatarChanged(const CUserAvatarChangedSignal&)
{
    if (_isPlayer)
    {
        RepaintIcon();
    }
}

} // namespace Morvik
