#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/PooledObject.h"
#include "data/missions/MissionScriptIds.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/ui/markers/agents/UiEnemyElement.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
class CRectTransform;
struct SRect;
} // namespace Platform

namespace Morvik
{

class CGameCameraController;
class CUiEnemyPools;

/// A screen marker that can tell the last enemy standing.
class IShowAgentLast
{
public:
    virtual ~IShowAgentLast() = default;
    virtual void SetLast(bool isLast) = 0;
};

/// A screen marker over one of the mission's actors: it follows the actor's anchor on screen every frame, turns into
/// an edge arrow when the actor is off screen, and takes the visibility the collection pushes. Markers come from
/// pools and go back to them; their own root sits at the centre of the safe area, the layer they are made under.
class CUiAgent : public Platform::CComponent,
                 public IShowAgent,
                 public OrvaneEngine::IOnReturnToPool,
                 public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IShowAgentProvider& agentCollection);

    virtual void SetVisibility(EUiEnemyVisibility visibility);
    void Setup(CGameCameraController& cameraController, Platform::CRef<Platform::CObject> popUpTransform,
               bool isMarkAlwaysVisible) override;
    void ReturnToPool() override;
    void Hide() override;
    void OnReturnToPool() override;
    virtual Platform::vec3 TargetPositionOffset() const { return Platform::vec3(0); }
    virtual ServerData::EShowAgentType ShowAgentType() const = 0;

    /// The marker's place relative to the centre of the safe area.
    Platform::vec3 AnchoredPosition() const;
    /// The centre mark's rectangle, which the first mission's tutorial points at.
    Platform::CRectTransform& CenterTransform() const;

    /// Places the marker for this frame: runs the parts once a frame, then moves over the anchor and picks the side.
    void Place();
    /// The side of the screen a marker at that place relative to the safe area's centre stands on.
    EUiAgentPosition SideOf(Platform::vec2 anchored) const;

    Platform::CRef<Platform::CObject> PopUpTransform;
    Platform::CRef<CGameCameraController> CameraController;
    EUiEnemyVisibility Visibility = EUiEnemyVisibility::Visible;
    OrvaneEngine::IEventBus* EventBus = nullptr;
    bool Hidden = false;

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual void OnLateUpdate(float deltaTime);
    virtual void SetPosition(EUiAgentPosition position) = 0;
    virtual void OnSetup();
    virtual void OnVisibilityChanged();

    /// Keeps an edge mark of that size on that side inside the safe area and clear of the HUD's buttons and panels.
    void FixPosition(float width, float height, EUiAgentPosition side);
    Platform::vec2 SafeAreaSize() const;
    Platform::SRect RootCanvasRect() const;
    static std::int64_t EngineFrame();

    CUiAgentMark& Mark() const { return *_mark; }

private:
    /// Slides an edge mark at that place along its edge, to the nearer end of any stretch where it would touch a
    /// button or panel of the HUD.
    Platform::vec2 KeepClearOfHud(Platform::vec2 position, Platform::vec2 size, EUiAgentPosition side, Platform::vec2 area) const;

    Platform::CRef<CUiAgentMark> _mark;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CServiceRef<IShowAgentProvider> _uiAgentCollection;
    /// The pools the marker was handed out from, found as it is set up: they know what the edge marks keep clear of.
    Platform::CRef<CUiEnemyPools> _pools;
    /// The stretches of an edge that the HUD blocks, kept from frame to frame.
    mutable std::vector<std::pair<float, float>> _blocked;
    std::int64_t _lastTickFrame = -1;
    /// The point the last placing started from, the side it chose and the transform's version it left.
    std::optional<Platform::vec3> _placedAt;
    EUiAgentPosition _placedSide = EUiAgentPosition::Center;
    std::uint64_t _placedVersion = 0;

    AUTHORED_FIELDS(CUiAgent, _mark)
};

/// A marker that shows nothing, handed out for a kind of actor the HUD has no marker for. It lives as long as the
/// program, so the references the actors keep to it never end.
class CUiEmpty final : public Platform::CLifetimeOwner, public IShowAgent
{
public:
    void Setup(CGameCameraController&, Platform::CRef<Platform::CObject>, bool) override {}
    void Hide() override {}
    void ReturnToPool() override {}
    ServerData::EShowAgentType ShowAgentType() const { return ServerData::EShowAgentType::None; }
};

} // namespace Morvik
