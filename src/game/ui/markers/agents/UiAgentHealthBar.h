/*
 * Declares a pooled health bar with two separate ways of going unseen: its object is switched off
 * by the hidden flag or the view, and its canvas group fades by the clock. IsShown reports the
 * first and Alpha the second, so a bar that has faded out still counts as shown.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/PooledObject.h"
#include "game/ui/markers/agents/UiEnemyElement.h"

#include <optional>

namespace Platform
{
class CCanvasGroup;
class CUiImage;
} // namespace Platform

namespace Morvik
{

struct CGameTimeTickSignal;

/// The small health bar over a hurt actor: shown after each change, it fades on game time and is off while full or
/// empty.
class CUiAgentHealthBar final : public Platform::CComponent,
                                public OrvaneEngine::IOnReturnToPool,
                                public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    // Needs Inject first, since it subscribes through the bus.
    void Setup();
    // Takes health as a fraction of full; 0 or less and 1 or more hide the bar and leave its width
    // as it was.
    void SetValue(float ratio);
    void SetVisibility(EUiEnemyVisibility visibility);
    void Refresh();
    // Lifts the hidden flag only: the bar returns with the width and alpha it last had.
    void Show();
    void Hide();
    void OnReturnToPool() override;

    bool IsShown() const;
    float Alpha() const;

protected:
    void Awake() override;

private:
    void GameTimeTick(const CGameTimeTickSignal& signal);

    Platform::CRef<Platform::CUiImage> _bgImage;
    Platform::CRef<Platform::CUiImage> _healthBarImage;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    float _showTimeInSec = 1.5f;
    float _hideTimeInSec = 0.5f;
    float _originalWidth = 0;
    // Starts hidden, so a fresh bar stays off until a partial value or Show.
    bool _hidden = true;
    EUiEnemyVisibility _visibility = EUiEnemyVisibility::Visible;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Empty while the bar is not listening to game ticks.
    std::optional<OrvaneEngine::SSubscriptionId> _subscriptionId;
    // Game seconds since the last partial value; it stands still while the bar is hidden.
    float _showDuration = 0;

    AUTHORED_FIELDS(CUiAgentHealthBar, _bgImage, _healthBarImage, _canvasGroup, _showTimeInSec, _hideTimeInSec)
};

} // namespace Morvik
