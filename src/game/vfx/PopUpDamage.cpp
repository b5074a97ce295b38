/*
 * Both ways of showing a pop-up meet in ShowContent, which places and colours the text, then
 * starts the Animate coroutine. Animate calls Step once a frame until _remaining runs out, then
 * hands the pop-up back to its collection, whose pool return leads to OnReturnToPool. _remaining
 * is the shared state: it drives height, scale and alpha, and zero means idle. Setup has to come
 * first, since it supplies the collection to return to and the player to face.
 */
#include "game/vfx/PopUpDamage.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/math/Math.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/world/player/PlayerRotation.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CPopUpDamage);
REGISTER_COMPONENT(CPopUpDamagePool);

void CPopUpDamage::Setup(CPopUpDamageCollection& collection, CPlayerRotation& playerRotation)
{
    _collection = &collection;
    _playerRotation = &playerRotation;
    _visible = true;
}

// The sign is flipped for display: 12.7 gives 12 and then "-12", while 0.4 gives 0 and so "No
// Effect".
std::string CPopUpDamage::DamageText(float damage)
{
    const int whole = Platform::CheckedCast<int>(damage);
    return whole != 0 ? std::to_string(-whole) : std::string("No Effect");
}

Platform::vec4 CPopUpDamage::GetDamageColor(bool critical, EEffectType effectType) const
{
    // Critical is tested first, so a critical fire hit gets _criticalColor, not the fire colour.
    if (critical)
    {
        return _criticalColor;
    }
    if (effectType == EEffectType::Bleeding)
    {
        return _bleedDamageColor;
    }
    if (effectType == EEffectType::Fire)
    {
        return _fireDamageColor;
    }
    return _normalColor;
}

void CPopUpDamage::ShowPopUp(float damage, bool critical, EEffectType effectType, Platform::vec3 position)
{
    ShowContent(position, DamageText(damage), GetDamageColor(critical, effectType));
}

void CPopUpDamage::ShowDuelPopUp(const std::string& text, Platform::vec3 position)
{
    ShowContent(position, text, _duelColor);
}

void CPopUpDamage::ShowContent(Platform::vec3 position, const std::string& text, Platform::vec4 color)
{
    Platform::CTransform& transform = Transform();
    transform.SetPosition(position);
    if (_playerRotation)
    {
        const Platform::vec3 toText = position - _playerRotation->Position().Position();
        // Normalizing a vector of almost no length would give an unusable direction, so the old
        // rotation stays when the text sits on the player's position.
        if (glm::length(toText) > 1e-4f)
        {
            transform.SetRotation(glm::quatLookAtLH(glm::normalize(toText), Platform::Up));
        }
    }
    transform.SetLocalScale(Platform::vec3(1.0f));
    _damageText->SetText(text);
    // Alpha goes back to 1 because the last fade may have left it lower; the alpha of the authored
    // colour is not used.
    _damageText->SetColor(Platform::SColor(color).WithAlpha(1.0f));
    _damageText->SetEnabled(_visible);

    _start = transform.Position();
    _target = _start + Platform::Up * _upDistance;
    _remaining = _blendDuration;
    if (_animationCts)
    {
        _animationCts->Cancel();
    }
    // The previous run must end before a new one starts: two Animate loops would both lower
    // _remaining, and the pop-up would rise and fade too fast.
    _animation.Cancel();
    _animationCts = _ctsProvider ? _ctsProvider->GetNewLinkedCts() : std::make_unique<Platform::CCancellationSource>();
    _animation = Animate();
    _animation.CancelledBy(_animationCts->Token());
}

Platform::CTask<> CPopUpDamage::Animate()
{
    // While hidden, Step leaves _remaining alone, so this loop keeps waiting and the pop-up is not
    // returned early.
    while (_remaining > 0.0f)
    {
        co_await Platform::NextFrame();
        Step(Platform::CScheduler::Current().DeltaTime());
    }
    if (_collection)
    {
        _collection->Return(*this);
    }
}

bool CPopUpDamage::Step(float deltaTime)
{
    // Hidden pop-ups wait where they are and go on once shown again.
    if (!_visible || _remaining <= 0.0f)
    {
        return _remaining > 0.0f;
    }
    _remaining -= deltaTime;
    const float t = std::clamp(_remaining / _blendDuration, 0.0f, 1.0f);
    // t runs from 1 down to 0, from _start to _target. With the default values and 0.25 s left, t
    // is 0.25: the text has risen 0.375 of 0.5, its scale is 1.075 and its alpha 0.25.
    Transform().SetPosition(_target + (_start - _target) * t);
    Transform().SetLocalScale(Platform::vec3(_scaleChange + (1.0f - _scaleChange) * t));
    _damageText->SetColor(_damageText->Color().WithAlpha(std::max(_remaining / _blendDuration, 0.0f)));
    return _remaining > 0.0f;
}

const std::string& CPopUpDamage::Text() const
{
    return _damageText->Text();
}

float CPopUpDamage::Alpha() const
{
    return _damageText->Color().a;
}

void CPopUpDamage::SetVisible(bool visible)
{
    _visible = visible;
    _damageText->SetEnabled(visible);
}

void CPopUpDamage::ResetText()
{
    Transform().SetLocalPosition(Platform::vec3(0.0f));
    _damageText->SetColor(_damageText->Color().WithAlpha(1.0f));
    _damageText->SetEnabled(false);
    if (_animationCts)
    {
        _animationCts->Cancel();
        _animationCts.reset();
    }
    // Zero makes a later Step do nothing and fails the loop condition in Animate.
    _remaining = 0.0f;
}

void CPopUpDamage::OnReturnToPool()
{
    ResetText();
}

} // namespace Morvik
