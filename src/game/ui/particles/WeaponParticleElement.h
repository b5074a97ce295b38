#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace Platform
{
class CSprite;
}

namespace ServerData
{
class CWeaponsConfigBase;
enum class EValueEntity : int;
enum class EWeaponId : int;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class ITutorialRectsProvider;

/// A weapon's icon that lifts off where a screen showed the weapon just gained and flies into the armory tab button,
/// which bounces to take it. It must stand where it is drawn above the screen it starts from.
class CWeaponParticleElement final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr float LiftScale = 1.4f;
    static constexpr float LiftDuration = 0.5f;
    static constexpr float FlyDuration = 0.5f;
    static constexpr float ShrinkDelay = 0.1f;
    static constexpr float ShrinkDuration = 0.4f;
    static constexpr float ShrinkScale = 0.1f;
    static constexpr float BounceScale = 1.26f;
    static constexpr float BounceDuration = 0.18f;

    void Inject(ITutorialRectsProvider& rects, const CResourceConfigs& resourceConfigs,
                const ServerData::CWeaponsConfigBase& weaponsConfig);
    void Construct() override { Hide(); }

    /// Flies the weapon's own icon from the source; a cancellation hides it wherever it is. A flight already under
    /// way gives way to the new one.
    void Run(Platform::CRectTransform& source, ServerData::EWeaponId weaponId, Platform::CCancellationToken token = {});
    /// The same for a weapon's value entity; an entity that is no weapon flies nothing.
    void Run(Platform::CRectTransform& source, ServerData::EValueEntity weaponEntity, Platform::CCancellationToken token = {});
    /// Replaces the icon; called right after Run, the flight shows this one.
    void OverrideWeaponIcon(std::shared_ptr<const Platform::CSprite> sprite) { SetWeaponIcon(std::move(sprite)); }
    void SetWeaponIcon(std::shared_ptr<const Platform::CSprite> sprite);
    void Hide();
    /// Its screen is gone: the element goes too, at once or once its flight has landed.
    void ReleaseWhenLanded();

    bool IsFlying() const { return _flight.IsValid() && !_flight.IsDone(); }
    OrvaneEngine::CUiComponentImage& WeaponImage() const { return *_weaponImage; }

private:
    Platform::CTask<> Fly(Platform::CRef<Platform::CRectTransform> source, Platform::CCancellationToken token);
    static Platform::CTask<> Bounce(Platform::CRef<Platform::CRectTransform> target);

    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;

    Platform::CServiceRef<ITutorialRectsProvider> _rects;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CTask<> _flight;
    bool _releaseWhenLanded = false;

    AUTHORED_FIELDS_EXTEND(CWeaponParticleElement, CMonoPanel, _weaponImage)
};

} // namespace Morvik
