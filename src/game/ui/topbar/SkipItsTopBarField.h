/*
 * Keeps the state of a panel that is either shown or hidden, plus the one cancellation source
 * behind its slides and waits. Positions and times are authored, and the numbers given here are
 * their defaults. The punch tween lives apart from that source, so renewing the token does not
 * stop a punch.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/particles/targets/CurrencyFieldParticleTarget.h"
#include "game/ui/widgets/ViewContent.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CUiParticlesManager;
class CUser;
struct CEntityChangedSignal;

/// The skip-its panel under the top bar: it slides into view whenever the player's skip-its change, slides away
/// after a while, and punches the count when skip-its are spent.
class CSkipItsTopBarField final : public Platform::CComponent,
                                  public OrvaneEngine::OrvaneFramework::IConstructable,
                                  public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUiParticlesManager& particlesManager, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user);
    void Construct() override;
    void Initialize() override;

    // Turns true when the slide in begins and false when the slide out begins, so it does not tell
    // whether the panel has stopped moving.
    bool IsShown() const { return _isVisible; }
    bool IsPunching() const { return _punchTween.IsActive(); }

private:
    void OnEntityChanged(const CEntityChangedSignal& signal);
    void TryShow();
    void TryHide();
    void RenewToken();
    void Run(Platform::CTask<> task);
    void StartWaitToHide();
    Platform::CTask<> ShowAsync();
    Platform::CTask<> HideAsync();
    Platform::CTask<> WaitToHideAsync();
    Platform::CTask<> Slide(float x, float alpha);
    void Place(float x, float alpha);
    void PunchSpend();

    SViewContent _panel;
    float _showPanelPosX = 0;
    float _hidePanelPosX = 0;
    Platform::CRef<OrvaneEngine::CUiComponentText> _countText;
    Platform::CRef<CBinderOwnedEntityComponent> _valueBinder;
    // Seconds in unscaled time, counted from the end of the slide in, or from the latest skip-its
    // signal if one comes while the panel is up.
    float _visibilityTimeDuration = 3;
    // Length of a slide either way, and also the delay of a punch that starts while the panel is
    // hidden, so the count is in view when it punches.
    float _switchStateTimeDuration = 0.35f;
    Platform::CRef<CCurrencyFieldParticleTarget> _particleTarget;

    Platform::CServiceRef<CUiParticlesManager> _particlesManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    // Null until the first show; each RenewToken cancels the old source and puts a new one here.
    std::unique_ptr<Platform::CCancellationSource> _visibleCts;
    Platform::CTween _punchTween;
    // Updated on gains as well as spends, so each new count is compared with the one just before
    // it.
    int _lastSeenCurrencyCount = 0;
    bool _isVisible = false;

    AUTHORED_FIELDS(CSkipItsTopBarField, _panel, _showPanelPosX, _hidePanelPosX, _countText, _valueBinder, _visibilityTimeDuration,
                    _switchStateTimeDuration, _particleTarget)
};

} // namespace Morvik
