/*
 * Declares the component that shows or hides an authored holder object. It keeps no flag of its
 * own: the holder's active state is the only record, read afresh for each tab signal, so a change
 * made elsewhere is taken into account.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

struct CGameModeLoadedSignal;
struct CMainMenuHudTabSwitchedSignal;

/// Shows the armory's bench and stand only while the main menu's Armoury tab is open.
class CArmoryEnvironmentEnabler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    // Can be const because it changes the holder and no member of this component.
    void SetActive(bool active) const;
    bool IsActiveHolder() const;

private:
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    // Has to be authored, since Initialize hides it straight away.
    Platform::CRef<Platform::CObject> _holder;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryEnvironmentEnabler, _holder)
};

} // namespace Morvik
