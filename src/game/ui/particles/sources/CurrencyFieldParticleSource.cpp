/*
 * Keeps a field's shown amount above the owned one by what has not yet left. AwaitSpend pauses the
 * binding and raises two running totals, each spawned particle takes its share off them, and the
 * last one hands the field back to its binding after a delay.
 */
#include "game/ui/particles/sources/CurrencyFieldParticleSource.h"

#include "platform/content/Template.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

namespace Morvik
{

using namespace Platform;

void CCurrencyFieldParticleSource::Inject(CUiParticlesManager& particlesManager, CUser& user)
{
    _particlesManager = &particlesManager;
    _user = &user;
}

void CCurrencyFieldParticleSource::AwaitSpend(int particleCount, int amount)
{
    _binder->PauseBinding();
    _particlesOnTheWay += particleCount;
    _valueOnTheWay += amount;
    ShowValue();
}

void CCurrencyFieldParticleSource::ShowValue()
{
    auto id = static_cast<ServerData::EValueEntity>(_id);
    int owned = _user->OwnedValueEntities().GetConsumable(id)->Count();
    // With 40 owned and 10 still to leave, the field shows 50.
    _binder->SetValueUnbound(std::make_shared<CConsumableOwnedValueEntity>(id, owned + _valueOnTheWay));
}

void CCurrencyFieldParticleSource::OnParticleSpawned(const OrvaneEngine::SParticleModuleData&)
{
    // Dividing what is left by who is left loses no remainder: 10 over 3 particles leaves as 3, 3
    // and 4.
    int share = _particlesOnTheWay > 0 ? _valueOnTheWay / _particlesOnTheWay : 0;
    --_particlesOnTheWay;
    _valueOnTheWay -= share;
    ShowValue();
    if (_particlesOnTheWay <= 0)
    {
        ResumeLater().OwnedBy(*this).Forget();
    }
}

CTask<> CCurrencyFieldParticleSource::ResumeLater()
{
    co_await Delay(3);
    _binder->ResumeBinding();
}

REGISTER_COMPONENT(CCurrencyFieldParticleSource);

} // namespace Morvik
