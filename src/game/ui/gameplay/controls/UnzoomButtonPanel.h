/*
 * Declares a button whose visibility follows from three flags: zoomed in, bullet time and tutorial
 * mission. Signal handlers set the flags, then go through the fade methods or the instant hide,
 * which keep _isShown, the canvas group and the hover state in step. Pointer events feed the hover
 * state, whose changes swap the sprite and are announced on the event bus.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"

#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
class IRemoteConfig;
struct CBulletTimeSignal;
struct CGameModeActivatedSignal;
struct CGunAnimateChanged;
struct CZoomEndSignal;
struct CZoomSwitchSignal;

/// The button that steps back out of the scope: it fades in once the player is zoomed in and out as the zoom ends.
/// A touch released over it fires no shot and zooms out instead.
class CUnzoomButtonPanel final : public Platform::CComponent,
                                 public Platform::IPointerEnterHandler,
                                 public Platform::IPointerExitHandler,
                                 public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Seconds after a zoom-in switch after which the button shows even without a zoom-end.
    static constexpr float FallbackShowTime = 0.7f;

    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;
    void OnPointerEnter(Platform::SPointerEventData& data) override;
    void OnPointerExit(Platform::SPointerEventData& data) override;

    // Tells where the button is heading, not what is on screen: it flips as a fade starts, while
    // Alpha follows over _fadeDuration.
    bool IsShown() const { return _isShown; }
    float Alpha() const { return _canvasGroup->Alpha(); }

private:
    void SetHovered(bool hovered);
    void OnUnzoomClick();
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void OnZoomEnd(const CZoomEndSignal& signal);
    void OnGunAnimateChanged(const CGunAnimateChanged& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnBulletTime(const CBulletTimeSignal& signal);
    // A zoomed-in player in bullet time gets false, and so does one in the tutorial mission,
    // whatever signal asked.
    bool CanShow() const;
    void TryShow();
    void FadeIn();
    void FadeOut();
    // Unlike FadeOut it acts even when the button is not shown, which lets Initialize use it to
    // set the starting state.
    void HideInstant();
    Platform::CTask<> FallbackShow();
    Platform::CTask<> Fade(float target, bool easeIn);
    void StartTask(Platform::CTask<>& slot, Platform::CTask<> task);

    Platform::CRef<OrvaneEngine::CUiButton> _unzoomButton;
    Platform::CRef<Platform::CUiImage> _buttonImage;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    std::string _hoveredSprite;
    std::string _idleSprite;
    float _fadeDuration = 0.15f;

    // Kept apart from _fade so that a new wait can replace an old one without stopping a fade that
    // is under way.
    Platform::CTask<> _fallbackShow;
    Platform::CTask<> _fade;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    bool _isBulletTimeActive = false;
    // Stays false until the first gameplay activation looks up the tutorial progress.
    bool _isTutorialMission = false;
    bool _isHovered = false;
    bool _isZoomed = false;
    // Guards both fades: FadeIn does nothing while it is true, and FadeOut starts no fade while it
    // is false.
    bool _isShown = false;

    AUTHORED_FIELDS(CUnzoomButtonPanel, _unzoomButton, _buttonImage, _canvasGroup, _hoveredSprite, _idleSprite, _fadeDuration)
};

} // namespace Morvik
