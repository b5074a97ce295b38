#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

#include <memory>

namespace Platform
{
class CRenderTarget;
}

namespace ServerData
{
class CMissionConfig;
class CMissionVariantConfig;
} // namespace ServerData

namespace Morvik
{

class CGameCameraController;
class CHostageCollection;
class CMissionAnimationCollection;
class CPathGraphData;
class CPlayerPoint;
class CPointsCollection;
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

/// Whether a point lies inside the level's shot bounds.
struct CGetLevelBoundsRequest
{
    explicit CGetLevelBoundsRequest(Platform::vec3 position) : Position(position) {}

    Platform::vec3 Position;
};

struct CGetLevelBoundsResponse
{
    explicit CGetLevelBoundsResponse(bool isWithinBounds) : IsWithinBounds(isWithinBounds) {}

    bool IsWithinBounds;
};

/// Set the HUD's health bar.
struct CUpdateHealthRequest
{
    CUpdateHealthRequest(float health, bool isHit) : Health(health), IsHit(isHit) {}

    float Health;
    bool IsHit;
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
    CGetDeathZoneResponse(bool isInDeadZone, bool kills) : IsInDeadZone(isInDeadZone), Kills(kills) {}

    bool IsInDeadZone;
    /// The level's zone kills at all; when it does not, no point is ever in it.
    bool Kills;
};

/// Block or unblock touch dragging.
struct CBlockDragInputRequest
{
    explicit CBlockDragInputRequest(bool isBlockInput) : IsBlockInput(isBlockInput) {}

    bool IsBlockInput;
};

/// The single-frame image shows that picture (none: it shows nothing).
struct CSetRenderTextureTask
{
    explicit CSetRenderTextureTask(std::shared_ptr<Platform::CRenderTarget> renderTexture) : RenderTexture(std::move(renderTexture)) {}

    std::shared_ptr<Platform::CRenderTarget> RenderTexture;
};

// Mission preparation and start

/// Set up and start the running mission; answered synchronously by the mission start handler.
struct CMissionStartRequest
{
    CMissionStartRequest(const ServerData::CMissionVariantConfig& variantConfig, const ServerData::CMissionConfig& missionConfig,
                         Platform::CRef<CPointsCollection> pointsCollection, Platform::CRef<CPlayerPoint> playerPoint,
                         float baseEnemyHealth, Platform::CRef<CPathGraphData> pathGraphData, float enemyHealth,
                         Platform::CRef<CMissionAnimationCollection> missionAnimationCollection, float farClipDistance)
        : VariantConfig(&variantConfig),
          MissionConfig(&missionConfig),
          PointsCollection(std::move(pointsCollection)),
          PlayerPoint(std::move(playerPoint)),
          BaseEnemyHealth(baseEnemyHealth),
          PathGraphData(std::move(pathGraphData)),
          EnemyHealth(enemyHealth),
          MissionAnimationCollection(std::move(missionAnimationCollection)),
          FarClipDistance(farClipDistance)
    {
    }

    /// The level script being played.
    const ServerData::CMissionVariantConfig* VariantConfig;
    const ServerData::CMissionConfig* MissionConfig;
    Platform::CRef<CPointsCollection> PointsCollection;
    Platform::CRef<CPlayerPoint> PlayerPoint;
    /// Enemy health of the first weapon tier.
    float BaseEnemyHealth;
    Platform::CRef<CPathGraphData> PathGraphData;
    float EnemyHealth;
    Platform::CRef<CMissionAnimationCollection> MissionAnimationCollection;
    float FarClipDistance;
};

/// Move the location so that the player's standing point comes onto the vertical axis through the origin.
struct CMapRecenterRequest
{
    explicit CMapRecenterRequest(Platform::vec3 playerSpawnPoint) : PlayerSpawnPoint(playerSpawnPoint) {}

    /// World position of the standing point before recentring.
    Platform::vec3 PlayerSpawnPoint;
};

/// The scene's mission animations.
struct CGetMissionAnimationEventRequest
{
};

struct CGetMissionAnimationEventResponse
{
    explicit CGetMissionAnimationEventResponse(Platform::CRef<CMissionAnimationCollection> missionAnimationCollection)
        : MissionAnimationCollection(std::move(missionAnimationCollection))
    {
    }

    Platform::CRef<CMissionAnimationCollection> MissionAnimationCollection;
};

/// The location's waypoints.
struct CGetPointsRequest
{
};

struct CGetPointsResponse
{
    explicit CGetPointsResponse(Platform::CRef<CPointsCollection> pointsCollection) : PointsCollection(std::move(pointsCollection)) {}

    Platform::CRef<CPointsCollection> PointsCollection;
};

/// The mission scene's hostages.
struct CGetHostagesRequest
{
};

struct CGetHostagesResponse
{
    explicit CGetHostagesResponse(Platform::CRef<CHostageCollection> hostageCollection) : HostageCollection(std::move(hostageCollection)) {}

    Platform::CRef<CHostageCollection> HostageCollection;
};

/// Bring the player's health back to full (a duel's player never dies).
struct CPlayerHealthRestoreRequest
{
};

/// How the duel's opponent has done so far: its kills due by now, and how many of them were headshots.
struct CGetOpponentResultRequest
{
};

struct CGetOpponentResultResponse
{
    CGetOpponentResultResponse(int countAgentsKilled, int countHeadshotAgentsKilled)
        : CountAgentsKilled(countAgentsKilled), CountHeadshotAgentsKilled(countHeadshotAgentsKilled)
    {
    }

    int CountAgentsKilled;
    int CountHeadshotAgentsKilled;
};

} // namespace Morvik
