#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "data/missions/EBodyPart.h"

#include <array>
#include <vector>

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CCharacterModel;
class CTimedVisual;
class CVfxCollection;

/// Fire on a burning character: at the struck zone, or on the head and both forearms for a whole-body burn.
class CCharacterBurnVisual final
{
public:
    static constexpr std::array<ServerData::EBodyPart, 3> WholeBodyBurnParts{
        ServerData::EBodyPart::Head, ServerData::EBodyPart::LeftLowerArm, ServerData::EBodyPart::RightLowerArm};

    void Setup(CVfxCollection& vfxCollection, CCharacterModel& characterModel);
    void StartBurnAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, float duration);
    void StartWholeBodyBurn(float duration);
    void SpawnBurnVfx(Platform::CObject& parent, Platform::vec3 position, float duration);
    void OnReturnToPool();

private:
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
    Platform::CRef<CCharacterModel> _characterModel;
    std::vector<Platform::CRef<CTimedVisual>> _activeVfxBurns;
};

} // namespace Morvik
