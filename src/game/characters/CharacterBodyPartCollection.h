/*
 * Declares the lookup from hit zone to body part for one model, along with the calls that act on
 * all of its zones together. The map is built on first use.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/EBodyPart.h"

#include <map>

namespace Morvik
{

class CAgentAlerter;
class CAgentHealth;
class CCharacterBodyPart;
class CCharacterVisual;
class CSnipeTutorialStateProvider;

/// The hit zones of one character model by zone, found once among the model's active objects.
class CCharacterBodyPartCollection final : public Platform::CComponent
{
public:
    void Setup(CAgentHealth& agentHealth, const ServerData::CCharacterConfig& characterConfig,
               const CSnipeTutorialStateProvider& tutorialStateProvider, CCharacterVisual& characterVisual, CAgentAlerter& agentAlerter);
    /// Throws for a zone the model lacks.
    CCharacterBodyPart& GetBodyPart(ServerData::EBodyPart part);
    // Not const, because the first call may have to build the map.
    bool HasBodyPart(ServerData::EBodyPart part);
    void DetachAllArmor(Platform::vec3 direction);
    // Static, as the result depends on the arguments alone.
    static float GetPartResistance(ServerData::EBodyPart bodyPart, const ServerData::CCharacterConfig& characterConfig);
    Platform::CTransform& CameraFocusTransform() const;
    const std::map<ServerData::EBodyPart, CCharacterBodyPart*>& BodyParts();

private:
    void Build();

    Platform::CRef<Platform::CObject> _cameraFocusTransform;
    // Plain pointers that own nothing: the parts belong to the model's objects and must live as
    // long as the map is used.
    std::map<ServerData::EBodyPart, CCharacterBodyPart*> _bodyPartDictionary;
    // Nothing clears this, so a part added to the model after the first build is not found.
    bool _built = false;

    AUTHORED_FIELDS(CCharacterBodyPartCollection, _cameraFocusTransform)
};

} // namespace Morvik
