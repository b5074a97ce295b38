#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MonoPanel.h"

#include <functional>

namespace OrvaneEngine
{
class CUiButton;
class CUiTextBgResizer;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

/// The panel a store section shows while it cannot show its content for want of a connection. Its retry button
/// runs the section's own check again; when the panel is still up after it, a tooltip says there is no connection.
class CStoreNoWifiContent final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr const char* NoConnectionTooltip = "Dialog.NoInternetConnection";

    void Inject(OrvaneEngine::IEventBus& eventBus);
    void Construct() override;

    void SetRetryAction(std::function<void()> action) { _retryAction = std::move(action); }
    void Retry();

private:
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _retryButtonResizer;
    Platform::CRef<OrvaneEngine::CUiButton> _retryButton;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::function<void()> _retryAction;

    AUTHORED_FIELDS_EXTEND(CStoreNoWifiContent, CMonoPanel, _retryButtonResizer, _retryButton)
};

} // namespace Morvik
