#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CDamageIndicator;
class CDamageIndicatorPool;
class CGameCameraController;
struct CGameModeDeactivatedSignal;
struct CTryShowDamageIndicator;

/// Shows where the player's hits come from: each hit whose source stands outside the scope's circle around the
/// screen centre gets an indicator turned toward it. The gameplay HUD owns it.
class CDamageIndicatorHandler final : public Platform::CLifetimeOwner
{
public:
    /// 400 squared: the scope circle's radius is 400 canvas units.
    static constexpr float MaxDistancePow = 160000;

    /// The root rect is the HUD canvas's, whose size the offsets from the centre are measured in.
    CDamageIndicatorHandler(CDamageIndicatorPool& pool, Platform::CRectTransform& rootCanvas, OrvaneEngine::IEventBus& eventBus);
    ~CDamageIndicatorHandler();

    /// Shows an indicator for a source at that offset from the screen centre, in canvas units, unless it stands
    /// inside the scope's circle.
    void TryShowIndicationAt(Platform::vec2 offset);
    void Return(CDamageIndicator& indicator);
    /// Stops answering the player's hits.
    void Dispose();

    Platform::vec2 WorldToAnchoredPosition(Platform::vec3 point) const;
    static bool PointOutsideScope(float x, float y) { return x * x + y * y >= MaxDistancePow; }
    static Platform::quat AnchorPositionToRotation(float x, float y);
    const std::vector<Platform::CRef<CDamageIndicator>>& ActiveIndicators() const { return _activeIndicators; }

private:
    void GetCamera();
    void TryShowIndication(const CTryShowDamageIndicator& task);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    CDamageIndicatorPool& _damageIndicatorPool;
    Platform::CRef<Platform::CRectTransform> _rootCanvas;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CRef<CGameCameraController> _gameCameraController;
    std::vector<Platform::CRef<CDamageIndicator>> _activeIndicators;
};

} // namespace Morvik
