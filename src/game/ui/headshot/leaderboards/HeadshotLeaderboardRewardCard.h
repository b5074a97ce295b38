#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IExtendedPooledViewObject.h"

#include <memory>
#include <vector>

namespace Platform
{
class CCanvasGroup;
class CObject;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class CUiTextBgResizer;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotRewardLeaderboardData;
class CLeaderboardCurrencyReward;
class CLeaderboardWeaponReward;
class CUserAvatarHandler;
struct CUserAvatarChangedSignal;

/// A row of the headshot event's rewards leaderboard: the rank with its badge, the avatar, the share of the pool,
/// what the rank wins, and the player's own row marked. The second event menu's rows derive from it.
class CHeadshotLeaderboardRewardCard : public Platform::CComponent,
                                       public OrvaneEngine::IExtendedPooledViewObject,
                                       public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserAvatarHandler& avatarHandler, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Use(const OrvaneEngine::TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void ForceInstantRecycle() override {}
    void CancelRecycle() override {}
    void SetPosition(Platform::vec3 position) override;
    void SetParent(Platform::CObject& parent) override;
    Platform::vec3 ObjectPosition() const override;
    int DataIndex() const override;
    bool IsOwnedPlayerData() const override { return IsPlayer(); }

    virtual void RepaintCardColor();
    virtual void RefreshPlayerTag();
    /// The second menu's rows follow the event's refreshes while they stand pinned; this row has nothing to follow.
    virtual void TrySubscribeToEventRefresh() {}
    virtual void TryUnsubscribeFromEventRefresh() {}

    void RepaintIcon();
    void RepaintRewards();
    void RepaintPosition();
    void RepaintPercentage();
    void RepaintPlayerImage();
    /// The rewards' row and the card together.
    void SetActive(bool active);
    /// Shown or see-through in its place, for a copy of the row flying over it; a card without a canvas group
    /// always shows.
    virtual void SetVisible(bool visible);

    const std::shared_ptr<CHeadshotRewardLeaderboardData>& Data() const { return _data; }
    bool IsPlayer() const;
    int Position() const;
    Platform::SColor PlayerCardColor() const { return _playerCardColor; }
    OrvaneEngine::CUiComponentImage& BackgroundImage() const;
    Platform::CRectTransform& RectTransform() const;

    /// "12.5%", "3%": the share as the general number format writes it.
    static std::string PercentText(float percent);

protected:
    void OnAvatarChanged(const CUserAvatarChangedSignal& signal);
    void RepaintPlainImage();

    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::COptionalRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _playerImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _percentageText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundImage;
    Platform::SColor _normalCardColor{0.133f, 0.173f, 0.220f, 1};
    Platform::SColor _playerCardColor{0.239f, 0.608f, 1, 1};
    Platform::CRef<Platform::CObject> _playerTag;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _playerTagBgResizer;
    Platform::CRef<OrvaneEngine::CUiComponentText> _positionText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _topPositionBg;
    std::vector<Platform::SColor> _topColors;
    std::vector<Platform::CRef<CLeaderboardCurrencyReward>> _currencyRewards;
    Platform::CRef<CLeaderboardWeaponReward> _weaponReward;
    Platform::COptionalRef<Platform::CObject> _rewardsLayout;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _userImage;
    Platform::SColor _playerColorPosition{1, 0.690f, 0.125f, 1};
    Platform::SColor _normalColorPosition{0.604f, 0.659f, 0.714f, 1};

    Platform::CServiceRef<CUserAvatarHandler> _avatarHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<CHeadshotRewardLeaderboardData> _data;

    AUTHORED_FIELDS(CHeadshotLeaderboardRewardCard, _rectTransform, _canvasGroup, _playerImage, _percentageText, _backgroundImage,
                    _normalCardColor, _playerCardColor, _playerTag, _playerTagBgResizer, _positionText, _topPositionBg, _topColors,
                    _currencyRewards, _weaponReward, _rewardsLayout, _userImage, _playerColorPosition, _normalColorPosition)
};

} // namespace Morvik
