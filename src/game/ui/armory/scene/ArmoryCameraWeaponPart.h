/*
 * Ties a rotator to one weapon part, so that a selection signal is enough to decide whether its
 * view is reset. Inject has to come before Initialize, which subscribes through the bus and makes
 * sure the handler has a rotator to use.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/ui/armory/scene/ArmoryCameraRotator.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CArmoryCameraRotator;
struct CArmoryWeaponPartSelectedSignal;

/// A part's close-up camera: when another part is chosen, its turned view goes back to where it began.
class CArmoryCameraWeaponPart final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

private:
    void OnWeaponPartSelected(const CArmoryWeaponPartSelectedSignal& signal);

    // May be left empty in the authored data, as Initialize then requires one on the same object.
    Platform::COptionalRef<CArmoryCameraRotator> _rotator;
    // Left at None, the selection of any real part resets the view.
    ServerData::EWeaponPartType _targetPart = ServerData::EWeaponPartType::None;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryCameraWeaponPart, _rotator, _targetPart)
};

} // namespace Morvik
