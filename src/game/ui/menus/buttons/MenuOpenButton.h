#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/MenuSignals.h"

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

/// A button that opens a menu by its id (or closes it when it is open), optionally closing the topmost menu first.
class CMenuOpenButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

private:
    void OpenMenu();

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    EMenuId _openMenuId = EMenuId::None;
    bool _closeCurrent = false;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CMenuOpenButton, _button, _openMenuId, _closeCurrent)
};

} // namespace Morvik
