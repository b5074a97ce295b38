#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentText;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CUpdateAmmoSignal;

/// The reload button: shown with the rounds left while the magazine is not full, and reloads the rifle when tapped.
class CReloadWeaponButton final : public Platform::CComponent
{
public:
    void Setup(OrvaneEngine::IEventBus& eventBus);

private:
    void UpdateAmmoStat(const CUpdateAmmoSignal& signal);
    void RequestReloadWeapon();

    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CReloadWeaponButton, _amountText, _button)
};

} // namespace Morvik
