#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CArmoryWeaponLoadedSignal;
struct CArmoryWeaponSelectedSignal;

/// The curtain over the armory's viewer while the shown rifle changes: it closes over the old one, asks for the
/// newly selected weapon once closed, and opens when that weapon's model stands there. A newer selection while the
/// curtain closes takes over, so only the last one chosen is loaded.
class CArmoryWeaponSwitcher final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    float CurtainAlpha() const;
    bool IsFadingIn() const { return _isFadingIn; }

private:
    void OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal);
    void OnWeaponLoaded(const CArmoryWeaponLoadedSignal& signal);
    Platform::CTask<> FadeInAndLoad(ServerData::EWeaponId weaponId);
    Platform::CTask<> FadeOut();
    /// Fades the curtain to the alpha, until done or the token is cancelled.
    Platform::CTask<> Fade(float alpha, float duration, Platform::CCancellationToken token);
    void RefreshAnimationToken();
    void SetCurtainAlpha(float alpha) const;

    float _fadeDuration = 0.26f;
    Platform::CRef<Platform::CUiGraphic> _curtain;

    std::unique_ptr<Platform::CCancellationSource> _animationCts;
    bool _isFadingIn = false;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryWeaponSwitcher, _fadeDuration, _curtain)
};

} // namespace Morvik
