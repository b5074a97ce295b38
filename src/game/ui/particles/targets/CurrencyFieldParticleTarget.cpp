/*
 * Shows the owned amount less what is still in the air. Initialize registers the field with the
 * particles manager at the end of the frame; from then on AwaitMoreParticles pauses the binding
 * and adds to the totals, and each landing releases a share. When the last expected particle has
 * landed, the totals are cleared and the binding takes over again.
 */
#include "game/ui/particles/targets/CurrencyFieldParticleTarget.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

namespace Morvik
{

using namespace Platform;

void CCurrencyFieldParticleTarget::Awake()
{
    _rectTransform = CRectTransform::Of(Object());
    if (!_targetTransform)
    {
        // With no authored target, particles fly to the field's own rectangle.
        _targetTransform = _rectTransform;
    }
}

void CCurrencyFieldParticleTarget::Inject(CUiParticlesManager& particlesManager, CUser& user)
{
    _particlesManager = &particlesManager;
    _user = &user;
}

void CCurrencyFieldParticleTarget::Initialize()
{
    RegisterNextFrame().OwnedBy(*this).Forget();
}

CTask<> CCurrencyFieldParticleTarget::RegisterNextFrame()
{
    // A frame later, so a field made with its screen registers once the screen's modules stand.
    co_await EndOfFrame();
    _rectTransform = CRectTransform::Of(Object());
    _particlesManager->RegisterTarget(*this);
}

CRef<CRectTransform> CCurrencyFieldParticleTarget::TargetTransform() const
{
    return _targetTransform ? CRef<CRectTransform>(_targetTransform) : _rectTransform;
}

int CCurrencyFieldParticleTarget::OwnedCount() const
{
    return _user->OwnedValueEntities().GetConsumable(_id)->Count();
}

int CCurrencyFieldParticleTarget::ShownCount() const
{
    // The held-back value counts only while particles are due; after the last landing it is stale,
    // and the owned amount is read instead.
    return _unboundValue && _particlesOnTheWay > 0 ? _unboundValue->Count() : OwnedCount();
}

void CCurrencyFieldParticleTarget::AwaitMoreParticles(int particleCount, int amount, int)
{
    _binder->PauseBinding();
    // Emissions add up, so one that starts while another is in the air extends the same count.
    _particlesOnTheWay += particleCount;
    _valueOnTheWay += amount;
    ShowCurrentValue();
}

void CCurrencyFieldParticleTarget::ShowCurrentValue()
{
    // With 110 owned and 10 in the air, this shows 100.
    _unboundValue = std::make_shared<CConsumableOwnedValueEntity>(_id, OwnedCount() - _valueOnTheWay);
    _binder->SetValueUnbound(_unboundValue);
    _onValueChanged.Invoke(_unboundValue->Count());
}

void CCurrencyFieldParticleTarget::OnParticleFinished(const OrvaneEngine::SParticleModuleData&)
{
    if (_hitCurrencyParticlesManager)
    {
        _hitCurrencyParticlesManager->TryShowParticle();
    }
    int shown = _unboundValue ? _unboundValue->Count() : OwnedCount();
    // The last particle brings the rest, and a change of the owned amount meanwhile is spread over those to come.
    int share = _particlesOnTheWay > 0 ? (OwnedCount() - shown) / _particlesOnTheWay : 0;
    --_particlesOnTheWay;
    _valueOnTheWay -= share;
    Punch();
    ShowCurrentValue();
    if (_particlesOnTheWay <= 0)
    {
        // Clearing both totals keeps a landing nobody announced from leaving a count of -1 for the
        // next emission.
        _particlesOnTheWay = 0;
        _valueOnTheWay = 0;
        _binder->ResumeBinding();
    }
}

void CCurrencyFieldParticleTarget::Punch()
{
    // Landings during a running punch add none, so a dense stream does not stack scales.
    if (!IsActiveAndEnabled() || _punchTween.IsActive())
    {
        return;
    }
    CRectTransform& punched = _useTargetTransformForPunch && _targetTransform ? *_targetTransform : *_rectTransform;
    // Each punch starts from scale 1, whatever an earlier one left behind.
    punched.Transform().SetLocalScale(vec3(1));
    _punchTween = TweenPunchScale(punched.Transform(), vec3(0.3f, 0.3f, 0), 0.1f, {.Vibrato = 0, .Elasticity = 0});
}

REGISTER_COMPONENT(CCurrencyFieldParticleTarget);

} // namespace Morvik
