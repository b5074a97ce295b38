#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"

namespace OrvaneEngine
{
class CUiComponentCanvasGroup;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
struct CConnectionStatusChangedSignal;

/// Covers the blacklist menu while the device is offline, taking every touch meant for what lies below it: nothing
/// there can be claimed without the server.
class CBlacklistEventOfflinePanel final : public Platform::CComponent,
                                          public OrvaneEngine::IMenuOpenStart,
                                          public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CConnectionStatusProvider& connectionStatus, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void OnMenuOpenStart() override { Refresh(); }

    void Refresh();
    bool IsCovering() const;

private:
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void Cover(bool offline);

    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _overlayGroup;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CBlacklistEventOfflinePanel, _overlayGroup)
};

} // namespace Morvik
