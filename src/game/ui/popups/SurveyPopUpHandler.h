#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EGlobalVariable.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserGlobalVariables;
class ILazyStartupQueue;
class IRemoteConfig;
struct CDebugConfig;
struct CGameModeActivatedSignal;
struct CMissionEndSignal;
enum class ERemoteConfigKey : int;

/// Offers a remotely configured player survey once, on the main menu after the successful mission at whose end the
/// player's completed-mission count meets the survey's trigger. Two surveys can be configured; each shows only once.
class CSurveyPopUpHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 1;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(CUserGlobalVariables& globalVariables, ILazyStartupQueue& lazyStartupQueue, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig);
    void Initialize() override;

    /// Whether that survey is due now; when it is, it becomes the one to show.
    bool TryTriggerFor(ServerData::EGlobalVariable saveVariable, ERemoteConfigKey linkKey, ERemoteConfigKey missionKey);

private:
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OpenSurvey();

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    bool _isWaitingForExecute = false;
    ServerData::EGlobalVariable _saveVariable = ServerData::EGlobalVariable::None;
    std::string _urlToOpen;
};

} // namespace Morvik
