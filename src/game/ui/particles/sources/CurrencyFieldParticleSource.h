#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/particles/sources/ICurrencyParticlesSource.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

namespace Morvik
{

class CUiParticlesManager;
class CUser;

/// A currency field that counts its shown amount down as particles leave it. The player model has taken the amount
/// already; the field shows it as still there and lets each particle carry its share away.
class CCurrencyFieldParticleSource final : public Platform::CComponent,
                                           public ICurrencyParticlesSource,
                                           public OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(CUiParticlesManager& particlesManager, CUser& user);

    EParticleEntityId ParticleId() const override { return _id; }
    Platform::CRef<Platform::CRectTransform> SourceTransform() const override { return _particleSource; }
    void OnParticleSpawned(const OrvaneEngine::SParticleModuleData& data) override;
    void AwaitSpend(int particleCount, int amount) override;

    int ParticlesOnTheWay() const { return _particlesOnTheWay; }

private:
    void ShowValue();
    Platform::CTask<> ResumeLater();

    Platform::CRef<CBaseBinderOwnedEntityComponent> _binder;
    EParticleEntityId _id = EParticleEntityId::None;
    Platform::CRef<Platform::CRectTransform> _particleSource;

    Platform::CServiceRef<CUiParticlesManager> _particlesManager;
    Platform::CServiceRef<CUser> _user;
    int _particlesOnTheWay = 0;
    int _valueOnTheWay = 0;

    AUTHORED_FIELDS(CCurrencyFieldParticleSource, _binder, _id, _particleSource)
};

} // namespace Morvik
