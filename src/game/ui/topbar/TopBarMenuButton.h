#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/MenuSignals.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// A part of the top bar that opens a menu when pressed: the avatar opens the profile, the energy the refills.
class CTopBarMenuButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    EMenuId _menuId = EMenuId::None;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CTopBarMenuButton, _button, _menuId)
};

} // namespace Morvik
