/*
 * Draws a part's levels as a row of pips and animates single pips for upgrades and mission goals.
 * The viewer holds the progress and the maximum, and picks which pips are shown, popped or pulsed;
 * each pip runs its own tweens. Repaint stores the numbers at once but recolours the pips a frame
 * later.
 */
#include "game/ui/armory/parts/WeaponPartLevelsViewer.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CWeaponPartLevelPoint);
REGISTER_COMPONENT(CWeaponPartLevelsViewer);

void CWeaponPartLevelPoint::Construct()
{
    if (!_image)
    {
        _image = &Object().RequireComponent<OrvaneEngine::CUiComponentImage>();
    }
}

void CWeaponPartLevelPoint::SetSprite(const std::string& sprite)
{
    _sprite = sprite;
    auto* ui = CUiSystem::TryCurrent();
    // Without a UI system the image gets no sprite, though the name is still kept.
    Image().SetSprite(ui ? ui->Sprites().Find(sprite) : nullptr);
}

CTask<> CWeaponPartLevelPoint::PlayUpgrade(std::string sprite)
{
    auto& transform = Object().Transform();
    co_await TweenScale(transform, 0.0f, PopSeconds).SetEase(EEase::InBack);
    // The sprite changes while the pip is scaled to nothing, so the switch is not seen; the whole
    // pop takes 0.14 + 0.08 + 0.14 = 0.36 seconds.
    SetSprite(sprite);
    co_await Delay(PopPauseSeconds);
    co_await TweenScale(transform, 1.0f, PopSeconds).SetEase(EEase::OutBack);
}

void CWeaponPartLevelPoint::PlayFadeColor(SColor color)
{
    // The endless pulse would otherwise go on writing the colour beside the new one.
    _colorTween.Kill();
    const SColor from = SColor::White();
    _colorTween = TweenFloat(*this, 0.0f, 1.0f, PulseSeconds,
                             [this, from, color](float t) { Image().SetColor(SColor(glm::mix(vec4(from), vec4(color), t)), true); })
                      .SetLoops(-1, ELoopType::Yoyo);
}

void CWeaponPartLevelPoint::StopFadeColor()
{
    _colorTween.Kill();
    Image().SetColor(SColor::White(), true);
}

void CWeaponPartLevelsViewer::Repaint(int progress, int maxProgress)
{
    _currentProgress = progress;
    _maxProgress = maxProgress;
    // A repaint replaces one still waiting for its frame.
    _layout.Cancel();
    _layout = LayOutPoints();
    _layout.OwnedBy(*this);
}

CTask<> CWeaponPartLevelsViewer::LayOutPoints()
{
    _horizontalLayoutGroup->SetEnabled(true);
    co_await NextFrame();
    for (std::size_t i = 0; i < _levelPoints.size(); ++i)
    {
        const int level = static_cast<int>(i);
        auto& point = *_levelPoints[i];
        // With progress 2, maximum 5 and 8 pips, the first two are green, the next three grey and
        // the last three hidden.
        point.Object().SetActive(level < _maxProgress);
        point.SetSprite(level < _currentProgress ? _greenSprite : _graySprite);
    }
    // The layout gets a frame to place the pips now active before it is switched off.
    co_await NextFrame();
    _horizontalLayoutGroup->SetEnabled(false);
}

void CWeaponPartLevelsViewer::ShowNextUpgradePoint()
{
    if (_currentProgress >= _maxProgress || _currentProgress >= static_cast<int>(_levelPoints.size()))
    {
        return;
    }
    auto& point = *_levelPoints[static_cast<std::size_t>(_currentProgress)];
    point.PlayUpgrade(_greenSprite).OwnedBy(point).Forget();
    // Counted without waiting for the pop, so a second call at once takes the next pip.
    ++_currentProgress;
}

void CWeaponPartLevelsViewer::StartFadeAnimation(int level)
{
    // Progress 2 and an asked-for level of 4 pulse pips 2 and 3; a level already reached pulses
    // none.
    for (int i = _currentProgress; i < std::min(level, static_cast<int>(_levelPoints.size())); ++i)
    {
        _levelPoints[static_cast<std::size_t>(i)]->PlayFadeColor(_fadeColor);
    }
}

void CWeaponPartLevelsViewer::StopFadeAnimation()
{
    for (const auto& point : _levelPoints)
    {
        point->StopFadeColor();
    }
}

} // namespace Morvik
