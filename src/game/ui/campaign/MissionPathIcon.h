#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/campaign/MissionId.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CMissionConfig;
}

namespace Morvik
{

class IRemoteConfig;
struct CRemoteConfigFetchedSignal;

/// The object that shows one kind of mission icon.
class CMissionIconObject
{
public:
    ServerData::EMissionIcon Icon() const { return _icon; }
    Platform::CObject& Target() const { return _object->Object(); }

private:
    ServerData::EMissionIcon _icon = ServerData::EMissionIcon::None;
    Platform::CRef<Platform::CRectTransform> _object;

    AUTHORED_FIELDS(CMissionIconObject, _icon, _object)
};

/// The icon on a mission's point that tells what the mission brings (a drone, a gas tank, a helicopter, a van), as
/// the mission variant that the remote setting picks says.
class CMissionPathIcon final : public Platform::CComponent,
                               public OrvaneEngine::OrvaneFramework::IConstructable,
                               public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;
    void Initialize() override;

    void SetMission(const ServerData::CMissionConfig* missionConfig);
    void Repaint();

    /// The variant the remote setting picks, the first when it names none of the mission's.
    static const ServerData::CMissionId& ShownMissionId(const ServerData::CMissionConfig& missionConfig, int variantIndex);

private:
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);

    std::vector<CMissionIconObject> _iconsMap;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _imageComponent;

    const ServerData::CMissionConfig* _missionConfig = nullptr;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<Platform::CObject> _shownIcon;

    AUTHORED_FIELDS(CMissionPathIcon, _iconsMap, _imageComponent)
};

} // namespace Morvik
