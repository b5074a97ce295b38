#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/PooledObject.h"

#include <string>

namespace Platform
{
class CObject;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CTweener;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
struct CMenuCloseStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotTierUserData;
class CUserAvatarHandler;
struct CUserAvatarChangedSignal;

/// One avatar on a tier card's track: the picture (the player's own, a bot's, or a plain disc), the rank, and for
/// the player a looping highlight. It slides from where it was last seen to where it stands now.
class CHeadshotTierLeaderboardUserCard final : public Platform::CComponent,
                                               public OrvaneEngine::OrvaneFramework::IInitializable,
                                               public OrvaneEngine::IOnGetFromPool,
                                               public OrvaneEngine::IOnReturnToPool
{
public:
    static constexpr float SlideDuration = 0.32f;

    void Inject(CUserAvatarHandler& avatarHandler, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Repaint(const CHeadshotTierUserData& user, Platform::CRectTransform& holder);
    void RepaintIcon();
    void RepaintPosition();
    void RepaintProgress();
    void SetViewIndex(int index);
    /// Draws the rank's plate and its number in the layers given, above every avatar of the track: avatars that
    /// stand on one another are then drawn as three batches (pictures, plates, numbers) rather than three an avatar.
    /// Plate and number still follow the avatar.
    void SetLabelLayers(Platform::CRectTransform& plates, Platform::CRectTransform& numbers);
    /// Where the avatar comes to stand on its track.
    float TargetX() const { return TrackLength() * _progress; }
    /// A rank plate that an avatar drawn later would cover is left out, so ranks never pile up unreadably.
    void SetLabelShown(bool shown);
    void OnGetFromPool() override;
    void OnReturnToPool() override;

    bool IsPlayer() const { return _isPlayer; }
    int Position() const { return _position; }
    Platform::CRectTransform& RectTransform() const;
    /// The track's length the avatar can travel: the track's width less its own, never below 0.
    float TrackLength() const;

private:
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnAvatarChanged(const CUserAvatarChangedSignal& signal);
    void RepaintPlainIcon();
    void SetX(float x);
    void SetLabelActive(bool active);
    Platform::CRectTransform& NumberRect() const;

    Platform::CRef<OrvaneEngine::CUiComponentImage> _userImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _noAvatarImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _positionText;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<Platform::CObject> _yourPositionBg;
    /// The rank's plate, with the rank's text inside it.
    Platform::COptionalRef<Platform::CRectTransform> _label;
    Platform::COptionalRef<OrvaneEngine::CTweener> _yourPositionTweener;
    Platform::SColor _playerColorPosition{1, 0.690f, 0.125f, 1};
    Platform::SColor _normalColorPosition{0.604f, 0.659f, 0.714f, 1};

    Platform::CServiceRef<CUserAvatarHandler> _avatarHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<Platform::CRectTransform> _holder;
    std::string _icon;
    int _position = 0;
    bool _isPlayer = false;
    float _progress = 0;
    float _lastProgress = 0;
    Platform::CTween _slide;

    bool _labelMoved = false;
    Platform::vec2 _labelOffset{0, 0};
    bool _labelActive = true;

    AUTHORED_FIELDS(CHeadshotTierLeaderboardUserCard, _userImage, _noAvatarImage, _positionText, _rectTransform, _yourPositionBg, _label,
                    _yourPositionTweener, _playerColorPosition, _normalColorPosition)
};

} // namespace Morvik
