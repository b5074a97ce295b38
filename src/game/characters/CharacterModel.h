#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"
#include "game/characters/CharacterAnimator.h"
#include "game/characters/CharacterAudio.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterHead.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/characters/visuals/CharacterVisual.h"

namespace Morvik
{

class CAgentPathWalker;
class CWaypoint;
enum class EVfxId : int;

/// The pooled visual body of an agent and the hub through which the agent reaches every part of it: animator, path
/// walker, hit zones, audio, visuals, renderers, head and shooting anchors.
class CCharacterModel final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool, public OrvaneEngine::IOnReturnToPool
{
public:
    int ShotCount() const { return _shotCount; }
    float ShotDelay() const { return _shotDelay; }
    EVfxId ShootVfx() const;
    Platform::CObject& ShootPoint() const { return *_shootPoint; }
    CCharacterAnimator& Animator() const { return *_animator; }
    /// The walker on the model; found when the model wakes.
    CAgentPathWalker& PathWalker() const;
    CCharacterBodyPartCollection& BodyPartsCollection() const { return *_bodyPartsCollection; }
    /// Null when the model has no voice.
    CCharacterAudio* CharacterAudio() const { return _characterAudio.Get(); }
    CCharacterVisual& CharacterVisual() const { return *_characterVisual; }
    CCharacterRenderers& CharacterRenderers() const { return *_characterRenderers; }
    /// Null when the model has no separate head.
    CCharacterHead* CharacterHead() const { return _characterHead.Get(); }
    Platform::CObject& PopUpDamageTransform() const { return *_popUpDamageTransform; }
    bool InPool() const { return _inPool; }

    /// Places the model at a spawn waypoint: in the air at a parachute point's source, else on the ground.
    void SetSpawnPoint(const CWaypoint& waypoint);
    /// Gives the model back to its pool; a second call before the next use does nothing.
    void ReturnToPool();
    void OnGetFromPool() override;
    void OnReturnToPool() override;

protected:
    void Awake() override;

private:
    int _shotCount = 1;
    float _shotDelay = 0.1f;
    int _shootVfx = 0;
    Platform::CRef<Platform::CObject> _shootPoint;
    Platform::CRef<CCharacterAnimator> _animator;
    Platform::CRef<CAgentPathWalker> _pathWalker;
    Platform::CRef<CCharacterBodyPartCollection> _bodyPartsCollection;
    Platform::COptionalRef<CCharacterAudio> _characterAudio;
    Platform::CRef<CCharacterVisual> _characterVisual;
    Platform::CRef<CCharacterRenderers> _characterRenderers;
    Platform::COptionalRef<CCharacterHead> _characterHead;
    Platform::CRef<Platform::CObject> _popUpDamageTransform;
    Platform::CRef<OrvaneEngine::CPooledObject> _pooledObject;
    bool _inPool = true;
    Platform::CRef<Platform::CObject> _originalParent;

    AUTHORED_FIELDS(CCharacterModel, _shotCount, _shotDelay, _shootVfx, _shootPoint, _animator, _bodyPartsCollection, _characterAudio,
                    _characterVisual, _characterRenderers, _characterHead, _popUpDamageTransform, _pooledObject)
};

} // namespace Morvik
