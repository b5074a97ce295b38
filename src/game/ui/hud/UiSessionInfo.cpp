/*
 * Builds and shows a one-line summary of the build version, server environment and server
 * instance. Signals about the user repaint it directly, while an endpoint change only raises a
 * shared flag that LateUpdate turns into a repaint. Inject must run before Initialize, which uses
 * the services straight away.
 */
#include "game/ui/hud/UiSessionInfo.h"

#include "platform/content/Template.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "engine/build/ConfigVersion.h"
#include "engine/events/EventBus.h"
#include "data/net/ClientEndPoints.h"
#include "data/net/TcpEndPoint.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EServerType;

REGISTER_COMPONENT(CUiSessionInfo);

namespace Detail
{

const char* ServerTypeLetter(EServerType type)
{
    switch (type)
    {
    case EServerType::Develop:
        return "D";
    case EServerType::Master:
        return "M";
    case EServerType::Approval:
        return "A";
    // Any other type gives an empty string rather than null, so the caller can build a std::string
    // from it and leave the letter out.
    default:
        return "";
    }
}

} // namespace Detail

void CUiSessionInfo::Inject(IAssignedServerInstanceProvider& assignedServerInstanceProvider,
                            const ServerData::CClientEndPoints& clientEndPoints, ServerData::CTcpEndPoint& tcpEndPoint,
                            OrvaneEngine::IEventBus& eventBus)
{
    _assignedServerInstanceProvider = &assignedServerInstanceProvider;
    _clientEndPoints = &clientEndPoints;
    _tcpEndPointProvider = &tcpEndPoint;
    _eventBus = &eventBus;
}

void CUiSessionInfo::Initialize()
{
    // The handler captures a copy of the shared pointer instead of this, so the flag stays alive
    // for as long as the handler does and no member of the component is touched from another
    // thread.
    auto changed = _endPointChanged;
    _tcpEndPointProvider->OnConfigChanged.Connect(*this, [changed](const ServerData::CTcpEndPoint&) { *changed = true; });
    _eventBus->Subscribe(this, &CUiSessionInfo::OnUserIdentificationSet);
    _eventBus->Subscribe(this, &CUiSessionInfo::OnUserSet);
    _eventBus->AddTaskHandler(this, &CUiSessionInfo::OnSetActive);
    // Painted after connecting: a change that comes later raises the flag, so it is not lost
    // between the first paint and the subscription.
    Repaint();
}

std::string CUiSessionInfo::BuildLine() const
{
    std::string line = OrvaneEngine::CConfigVersion::Instance().FullVersion();
    EServerType type = _tcpEndPointProvider->ServerType();
    std::string letter = Detail::ServerTypeLetter(type);
    if (!letter.empty())
    {
        line += " " + letter;
    }
    auto instance = _assignedServerInstanceProvider->Instance();
    if (_clientEndPoints->DoesEndPointExistForServerInstance(type, instance))
    {
        // For a Develop server whose instance has an endpoint, the version is followed by " D_"
        // and the instance name; without a letter, the underscore comes right after the version.
        line += "_" + std::string(EnumName(instance));
    }
    // The player's short public id is added here once the player's identification holds one.
    return line;
}

void CUiSessionInfo::Repaint()
{
    _text->SetValue(BuildLine());
}

void CUiSessionInfo::LateUpdate()
{
    // Reads and clears the flag in one step, so a change arriving during the repaint is kept for
    // the next frame. Several changes before this point cost one repaint.
    if (_endPointChanged->exchange(false))
    {
        Repaint();
    }
}

void CUiSessionInfo::OnUserIdentificationSet(const CUserIdentificationSetSignal&)
{
    Repaint();
}

void CUiSessionInfo::OnUserSet(const CUserSetSignal&)
{
    Repaint();
}

void CUiSessionInfo::OnSetActive(const CSetActiveSessionInfoTask& task)
{
    Object().SetActive(task.State);
}

} // namespace Morvik
