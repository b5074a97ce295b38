/*
 * Keeps a key image in step with an optional owned state, which is empty until first set. Each
 * change stops a running spend before drawing, and drawing restores the captured scale, so a
 * half-played swell leaves no trace. Only the step from owned to empty is animated.
 */
#include "game/ui/chestroom/ChestRoomKeyEntry.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

void CChestRoomKeyEntry::Awake()
{
    CaptureInitialScale();
}

void CChestRoomKeyEntry::OnDisable()
{
    // Disabled in the middle of a spend, the slot settles as empty; its state was already set to
    // that when the spend began.
    if (_spendSequence.IsActive())
    {
        StopSpend();
        Show(0);
    }
}

void CChestRoomKeyEntry::OnDestroy()
{
    StopSpend();
}

void CChestRoomKeyEntry::CaptureInitialScale()
{
    // Captured once only, or a scale read during a swell would become the resting one. Without an
    // image nothing is marked, so a later call tries again.
    if (_isInitialScaleCaptured || !_keyImage)
    {
        return;
    }
    _initialKeyScale = _keyImage->Transform().LocalScale();
    _isInitialScaleCaptured = true;
}

void CChestRoomKeyEntry::StopSpend()
{
    if (_spendSequence.IsActive())
    {
        _spendSequence.Kill();
    }
    _spendSequence = {};
}

void CChestRoomKeyEntry::Show(float alpha)
{
    CaptureInitialScale();
    if (!_keyImage)
    {
        return;
    }
    _keyImage->SetColor(_keyImage->Color().WithAlpha(alpha));
    _keyImage->Transform().SetLocalScale(_initialKeyScale);
}

void CChestRoomKeyEntry::SetOwnedInstant(bool owned)
{
    _isOwned = owned;
    StopSpend();
    Show(owned ? 1.0f : 0.0f);
}

void CChestRoomKeyEntry::SetOwned(bool owned)
{
    if (_isOwned == owned)
    {
        return;
    }
    // A slot never set counts as not owned, so its first change to empty plays no spend.
    const bool wasOwned = _isOwned.value_or(false);
    _isOwned = owned;
    StopSpend();
    if (owned)
    {
        Show(1);
    }
    else if (wasOwned)
    {
        PlaySpend();
    }
    else
    {
        Show(0);
    }
}

void CChestRoomKeyEntry::PlaySpend()
{
    CaptureInitialScale();
    if (!_keyImage)
    {
        return;
    }
    // Started from a fully shown key, whatever a killed tween left behind.
    Show(1);
    auto& image = *_keyImage;
    auto& transform = image.Transform();
    // The amount is added to each axis: a scale of 1 with 0.35 swells to 1.35.
    const vec3 swollen = _initialKeyScale + vec3(_spendScaleUpAmount);
    auto fade = TweenFloat(image, 1.0f, 0.0f, _spendDuration, [&image](float alpha) { image.SetColor(image.Color().WithAlpha(alpha)); })
                    .SetEase(DefaultEase);
    auto swell = TweenScale(transform, swollen, _spendDuration).SetEase(EEase::OutSine);
    _spendSequence = MakeSequence(*this);
    _spendSequence.Append(fade).Join(swell).SetUnscaled();
    _spendSequence.OnComplete(
        [this]
        {
            _spendSequence = {};
            // Also takes the swollen scale back to the resting one, ready for the next key.
            Show(0);
        });
}

REGISTER_COMPONENT(CChestRoomKeyEntry);

} // namespace Morvik
