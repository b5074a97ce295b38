#pragma once

#include "data/missions/MissionScriptIds.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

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

/// The hostages of the mission scene: the ones below this object. Only those a mission's script rescues take part.
// PENDING: switching unused hostages off comes with the hostages.
class CHostageCollection final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    void SetupMissionHostages(std::span<const ServerData::EHostageId> hostageIds);
    std::vector<Platform::CRef<CHostage>> GetHostages(ServerData::EHostageId hostageId) const;

private:
    CGetHostagesResponse OnGetHostages(const CGetHostagesRequest& request);

    OrvaneEngine::IEventBus* _eventBus = nullptr;
};

} // namespace Morvik
