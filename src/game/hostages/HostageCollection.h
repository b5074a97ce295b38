#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/MissionScriptIds.h"

#include <span>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CHostage;
struct CGetHostagesRequest;
struct CGetHostagesResponse;

/// The hostages of the mission scene, through which the mission's rescues find them. Only those a mission's script
/// rescues take part; the others are switched off for the mission, and all of them until a mission sets them up.
class CHostageCollection final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    void SetupMissionHostages(std::span<const ServerData::EHostageId> hostageIds);
    std::vector<Platform::CRef<CHostage>> GetHostages(ServerData::EHostageId hostageId) const;

private:
    CGetHostagesResponse OnGetHostages(const CGetHostagesRequest& request);

    std::vector<Platform::CRef<CHostage>> _hostages;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CHostageCollection, _hostages)
};

} // namespace Morvik
