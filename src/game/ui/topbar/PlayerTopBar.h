#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/topbar/BindableOwnedEntity.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CBaseBinderOwnedEntityComponent;
class CInputLock;
class CPlayerTopBarUserInfo;
class CUser;
struct CGameModeActivatedSignal;

/// The strip along the top of the main menu: the player's avatar and name, and the amounts of hard and soft
/// currency, skip-its, energy and stars, each following the player's holdings. Menus hide it and lock it while
/// they are open; reward screens show it for a moment so the player watches the rewards fly in.
class CPlayerTopBar final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CPlayerTopBar();
    ~CPlayerTopBar() override;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus,
                CUser& user);
    void Initialize() override;

    /// A screen that brings the bar in over itself does so this long after it shows, and fades it this long.
    static constexpr float OverScreenDelay = 0.1f;
    static constexpr float FadeDuration = 0.26f;

    /// Fades the bar in or out after the delay; both 0 sets it at once. While locked nothing changes it.
    void SetVisibleAnimated(bool visible, float delay, float duration);
    /// Shows or hides the bar at once, lock or not.
    void SetVisible(bool visible);
    /// A locked bar keeps its visibility: a menu that hid it keeps it hidden against other callers.
    void SetLock(bool locked) { _isLock = locked; }
    bool IsLocked() const { return _isLock; }
    bool IsVisible() const { return _isVisible; }
    /// Whether the bar holds its input lock now.
    bool HoldsInputLock() const { return _holdsLock; }
    Platform::CRef<Platform::CRectTransform> AvatarRectTransform() const;

    CBindableOwnedEntity& HardCurrency() { return _hardCurrencyBinder; }
    CBindableOwnedEntity& SoftCurrency() { return _softCurrencyBinder; }
    CBindableOwnedEntity& SkipIts() { return _skipItsBinder; }
    CBindableOwnedEntity& Energy() { return _energyBinder; }
    CBindableOwnedEntity& Stars() { return _starBinder; }

protected:
    void LateUpdate() override;

private:
    void ApplyVisibility(bool visible);
    void SyncInputLock();
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void Bind();

    Platform::COptionalRef<CPlayerTopBarUserInfo> _userInfo;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::COptionalRef<CBaseBinderOwnedEntityComponent> _skipItsCurrencyField;
    Platform::COptionalRef<CBaseBinderOwnedEntityComponent> _hardCurrencyFiled;
    Platform::COptionalRef<CBaseBinderOwnedEntityComponent> _softCurrencyFiled;
    Platform::COptionalRef<CBaseBinderOwnedEntityComponent> _energyFiled;
    Platform::COptionalRef<CBaseBinderOwnedEntityComponent> _starField;

    std::unique_ptr<CInputLock> _inputLock;
    CBindableOwnedEntity _hardCurrencyBinder;
    CBindableOwnedEntity _softCurrencyBinder;
    CBindableOwnedEntity _skipItsBinder;
    CBindableOwnedEntity _energyBinder;
    CBindableOwnedEntity _starBinder;
    Platform::CTween _showAnimation;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    // The scene's event system may go before the bar when the scenes are taken down.
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    bool _isVisible = true;
    bool _isLock = false;
    bool _holdsLock = false;

    AUTHORED_FIELDS(CPlayerTopBar, _userInfo, _canvasGroup, _skipItsCurrencyField, _hardCurrencyFiled, _softCurrencyFiled, _energyFiled,
                    _starField)
};

} // namespace Morvik
