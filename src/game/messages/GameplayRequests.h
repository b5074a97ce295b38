#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <memory>

namespace Platform
{
class CRenderTexture;
}

namespace Morvik
{

class CGameCameraController;
class CSortedRaycastHits;
class CWaveSpawnInfo;
enum class EDamageSourceType : int;

/// Start the duel, after the duel panel's show animation.
struct CStartDuelRequest
{
};

/// The duel panel shows the player's or the opponent's points.
struct CDuelPointsChangedRequest
{
    CDuelPointsChangedRequest(int duelPoints, bool isPlayerPoints) : DuelPoints(duelPoints), IsPlayerPoints(isPlayerPoints) {}

    int DuelPoints;
    bool IsPlayerPoints;
};

/// Skip the running kill camera.
struct CSkipBulletTimeRequest
{
};

/// Count an explosion for the achievements.
struct CExplosiveDetonatedRequest
{
    explicit CExplosiveDetonatedRequest(EDamageSourceType damageSourceType) : DamageSourceType(damageSourceType) {}

    EDamageSourceType DamageSourceType;
};

/// The mission's camera controller.
struct CGetGameplayCameraTask
{
};

struct CGetGameplayCameraResult
{
    explicit CGetGameplayCameraResult(Platform::CRef<CGameCameraController> cameraController) : CameraController(cameraController) {}

    Platform::CRef<CGameCameraController> CameraController;
};

/// Show the direction of a hit on the player.
struct CTryShowDamageIndicator
{
    explicit CTryShowDamageIndicator(Platform::vec3 damagePoint) : DamagePoint(damagePoint) {}

    Platform::vec3 DamagePoint;
};

/// The sorted raycast hits along the current aim.
struct CGetShootRaycastsRequest
{
};

struct CGetShootRaycastsResponse
{
    explicit CGetShootRaycastsResponse(const CSortedRaycastHits& raycastHits) : RaycastHits(&raycastHits) {}

    /// The gun's reused hit list: read it at once, it changes with the next cast.
    const CSortedRaycastHits* RaycastHits;
};

/// Spawn a random wave and describe it.
struct CSpawnRandomWaveRequest
{
};

struct CSpawnRandomWaveResponse
{
    explicit CSpawnRandomWaveResponse(std::shared_ptr<CWaveSpawnInfo> waveSpawnInfo) : WaveSpawnInfo(std::move(waveSpawnInfo)) {}

    std::shared_ptr<CWaveSpawnInfo> WaveSpawnInfo;
};

/// Whether a point lies in the level's death zone (a fall off the map, deep water).
struct CGetDeathZoneRequest
{
    explicit CGetDeathZoneRequest(Platform::vec3 position) : Position(position) {}

    Platform::vec3 Position;
};

struct CGetDeathZoneResponse
{
    explicit CGetDeathZoneResponse(bool isInDeadZone) : IsInDeadZone(isInDeadZone) {}

    bool IsInDeadZone;
};

/// Block or unblock touch dragging.
struct CBlockDragInputRequest
{
    explicit CBlockDragInputRequest(bool isBlockInput) : IsBlockInput(isBlockInput) {}

    bool IsBlockInput;
};

/// The single-frame image shows that texture.
struct CSetRenderTextureTask
{
    explicit CSetRenderTextureTask(std::shared_ptr<Platform::CRenderTexture> renderTexture) : RenderTexture(std::move(renderTexture)) {}

    std::shared_ptr<Platform::CRenderTexture> RenderTexture;
};

} // namespace Morvik
