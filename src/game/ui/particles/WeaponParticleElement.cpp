/*
 * Flies a weapon's icon from a source rectangle to the armory tab button in one coroutine. Run
 * sets the icon, replaces any earlier flight and starts Fly, which lifts the icon, moves and
 * shrinks it, then starts the button's bounce as a separate task. A guard object inside Fly hides
 * the element however the flight ends, and also carries out a release asked for in the meantime.
 */
#include "game/ui/particles/WeaponParticleElement.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CWeaponParticleElement);

void CWeaponParticleElement::Inject(ITutorialRectsProvider& rects, const CResourceConfigs& resourceConfigs,
                                    const ServerData::CWeaponsConfigBase& weaponsConfig)
{
    _rects = &rects;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
}

void CWeaponParticleElement::Hide()
{
    Object().Transform().SetLocalScale(vec3(0));
    CanvasGroup().SetAlpha(0);
}

void CWeaponParticleElement::ReleaseWhenLanded()
{
    // In flight only the flag is set, and the guard in Fly destroys the object at the end;
    // destroying it here would cut the flight short.
    if (IsFlying())
    {
        _releaseWhenLanded = true;
        return;
    }
    Object().Destroy();
}

void CWeaponParticleElement::SetWeaponIcon(std::shared_ptr<const CSprite> sprite)
{
    // Without a picture the flight shows nothing rather than a blank plate.
    _weaponImage->SetAlpha(sprite ? 1.0f : 0.0f);
    _weaponImage->SetSprite(std::move(sprite));
}

// For an entity without a weapon config nothing changes, and a flight already under way goes on.
void CWeaponParticleElement::Run(CRectTransform& source, ServerData::EValueEntity weaponEntity, CCancellationToken token)
{
    if (const auto* config = _weaponsConfig->TryGetWeaponConfig(weaponEntity))
    {
        Run(source, config->Id(), std::move(token));
    }
}

void CWeaponParticleElement::Run(CRectTransform& source, ServerData::EWeaponId weaponId, CCancellationToken token)
{
    const auto* look = _resourceConfigs->GetWeaponConfig(weaponId);
    // With no config or an empty icon name, the image keeps the sprite it had.
    if (look && !look->Icon.empty())
    {
        SetWeaponIcon(CUiSystem::Current().Sprites().Find(look->Icon));
    }
    // The old flight is ended before the new one is made, because its guard hides the element and
    // must not do that to the new flight.
    _flight.Cancel();
    _flight = Fly(CRef<CRectTransform>(source), token);
    _flight.OwnedBy(*this).CancelledBy(token);
}

CTask<> CWeaponParticleElement::Fly(CRef<CRectTransform> source, CCancellationToken token)
{
    // A hide on any way out: cancelled, the source or the target gone, or done.
    struct SHideAtEnd
    {
        CWeaponParticleElement& Element;
        ~SHideAtEnd()
        {
            Element.Hide();
            // The flag is read at the end, so a release asked for in mid-flight still counts.
            if (Element._releaseWhenLanded)
            {
                Element.Object().Destroy();
            }
        }
    } hideAtEnd{*this};

    // Let the caller put its own icon in before the element shows.
    co_await NextFrame();
    CRectTransform* target = _rects->GetRect(ETutorialRect::ArmoryTabButton);
    if (!target || !source)
    {
        // Nowhere to fly to (a screen without the tab bar): the weapon is the player's all the same.
        LogInfo("Weapon flight skipped: {}", target ? "its source is gone" : "no armory tab button");
        co_return;
    }
    CRef<CRectTransform> targetRef(*target);
    CTransform& self = Object().Transform();
    self.SetPositionAndRotation(source->Object().Transform().Position(), source->Object().Transform().Rotation());
    self.SetLocalScale(vec3(1));
    CanvasGroup().SetAlpha(1);

    co_await TweenScale(self, LiftScale, LiftDuration).SetEase(EEase::InCubic).SetUnscaled();
    // The token and the button are checked again after the waits, as either may have changed
    // meanwhile. The source is not: its position and rotation were already copied.
    if (token.IsCancellationRequested() || !targetRef)
    {
        co_return;
    }
    // Both tweens are created before either is awaited, so they overlap: the shrink's 0.1 delay
    // plus 0.4 duration ends together with the 0.5 move. The button's position is read once here,
    // so a button that moves later is not followed.
    CTween move = TweenMove(self, targetRef->Object().Transform().Position(), FlyDuration).SetEase(EEase::InOutSine).SetUnscaled();
    CTween shrink = TweenScale(self, ShrinkScale, ShrinkDuration).SetDelay(ShrinkDelay).SetEase(EEase::InOutSine).SetUnscaled();
    co_await move;
    co_await shrink;
    if (token.IsCancellationRequested() || !targetRef)
    {
        co_return;
    }
    self.SetLocalScale(vec3(0));
    // The bounce belongs to the tab button, so a cancellation of the flight does not leave the button swollen.
    Bounce(targetRef).OwnedBy(*targetRef).Forget();
}

CTask<> CWeaponParticleElement::Bounce(CRef<CRectTransform> target)
{
    CTransform& transform = target->Object().Transform();
    const vec3 rest = transform.LocalScale();
    // Two yoyo loops take the button to 1.26 times its resting scale and back, and the line after
    // sets the exact resting value.
    co_await TweenScale(transform, rest * BounceScale, BounceDuration).SetLoops(2, ELoopType::Yoyo).SetEase(EEase::InOutSine).SetUnscaled();
    transform.SetLocalScale(rest);
}

} // namespace Morvik
