#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <atomic>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CClientEndPoints;
class CTcpEndPoint;
} // namespace ServerData

namespace Morvik
{

class CUser;
class IAssignedServerInstanceProvider;
struct CSetActiveSessionInfoTask;
struct CUserIdentificationSetSignal;
struct CUserSetSignal;

/// One small line for bug reports: the build's version, the game server's environment and instance, and the
/// player's short id once there is one.
class CUiSessionInfo final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IAssignedServerInstanceProvider& assignedServerInstanceProvider, const ServerData::CClientEndPoints& clientEndPoints,
                ServerData::CTcpEndPoint& tcpEndPoint, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// The line as it is built now.
    std::string BuildLine() const;
    void Repaint();

protected:
    void LateUpdate() override;

private:
    void OnUserIdentificationSet(const CUserIdentificationSetSignal& signal);
    void OnUserSet(const CUserSetSignal& signal);
    void OnSetActive(const CSetActiveSessionInfoTask& task);

    Platform::CRef<OrvaneEngine::CUiComponentText> _text;

    Platform::CServiceRef<IAssignedServerInstanceProvider> _assignedServerInstanceProvider;
    Platform::CServiceRef<const ServerData::CClientEndPoints> _clientEndPoints;
    Platform::CServiceRef<ServerData::CTcpEndPoint> _tcpEndPointProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    /// Set by an endpoint change, which may come from another thread; the line is rebuilt on the main one.
    std::shared_ptr<std::atomic<bool>> _endPointChanged = std::make_shared<std::atomic<bool>>(false);

    AUTHORED_FIELDS(CUiSessionInfo, _text)
};

} // namespace Morvik
