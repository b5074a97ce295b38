#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EValueEntity.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"
#include "game/ui/particles/targets/ICurrencyParticlesTarget.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

#include <memory>

namespace Morvik
{

class CConsumableOwnedValueEntity;
class CUiParticlesManager;
class CUser;

/// A currency field that counts its shown amount up as particles land on it. The player model holds the new amount
/// already; the field holds it back by what is still in the air and lets each particle bring its share.
class CCurrencyFieldParticleTarget final : public Platform::CComponent,
                                           public ICurrencyParticlesTarget,
                                           public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUiParticlesManager& particlesManager, CUser& user);
    void Initialize() override;

    EParticleEntityId ParticleId() const override { return static_cast<EParticleEntityId>(_id); }
    Platform::CRef<Platform::CRectTransform> TargetTransform() const override;
    void OnParticleFinished(const OrvaneEngine::SParticleModuleData& data) override;
    void AwaitMoreParticles(int particleCount, int amount, int multiplier) override;

    /// Raised with every amount put on display.
    OrvaneEngine::CEvent<int>& OnValueChanged() { return _onValueChanged; }
    int ParticlesOnTheWay() const { return _particlesOnTheWay; }
    /// The amount the field shows while it counts, or the owned amount once it follows it again.
    int ShownCount() const;

protected:
    void Awake() override;

private:
    Platform::CTask<> RegisterNextFrame();
    int OwnedCount() const;
    void ShowCurrentValue();
    void Punch();

    ServerData::EValueEntity _id = ServerData::EValueEntity::None;
    Platform::COptionalRef<Platform::CRectTransform> _targetTransform;
    Platform::CRef<CBaseBinderOwnedEntityComponent> _binder;
    Platform::COptionalRef<CHitCurrencyParticlesManager> _hitCurrencyParticlesManager;
    bool _useTargetTransformForPunch = false;

    Platform::CServiceRef<CUiParticlesManager> _particlesManager;
    Platform::CServiceRef<CUser> _user;
    std::shared_ptr<CConsumableOwnedValueEntity> _unboundValue;
    Platform::CTween _punchTween;
    int _particlesOnTheWay = 0;
    int _valueOnTheWay = 0;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    OrvaneEngine::CEvent<int> _onValueChanged{"CCurrencyFieldParticleTarget"};

    AUTHORED_FIELDS(CCurrencyFieldParticleTarget, _id, _targetTransform, _binder, _hitCurrencyParticlesManager, _useTargetTransformForPunch)
};

} // namespace Morvik
