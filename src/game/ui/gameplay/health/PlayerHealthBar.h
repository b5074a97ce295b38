#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"

namespace OrvaneEngine
{
class CUiComponentImage;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// The player's health: a bar whose width follows the health, with a pain bar behind it that catches up a moment
/// later. It shows only while the player is hurt.
class CPlayerHealthBar final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }

    void Initialize(float maxHealth);
    void Repaint(float newHealth, bool useAnimation, bool ignoreVisibility);
    /// Seen while the health is below the maximum.
    void ShowHpBar(bool useAnimation);
    void Hide();

private:
    Platform::CTask<> AnimatePainBar();
    void SetWidth(Platform::CRectTransform& bar, float width);

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CRectTransform> _mainBar;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _visual;
    Platform::CRef<Platform::CRectTransform> _painBar;
    float _painEffectAnimateDelay = 0.6f;
    float _painEffectAnimateDuration = 0.2f;

    Platform::CTask<> _painAnimation;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    float _maxHealthWidth = 0;
    float _currentHealth = 0;
    float _maxHealth = 0;

    AUTHORED_FIELDS(CPlayerHealthBar, _canvasGroup, _mainBar, _visual, _painBar, _painEffectAnimateDelay, _painEffectAnimateDuration)
};

} // namespace Morvik
