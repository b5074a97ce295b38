#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"

#include <string>
#include <vector>

namespace Platform
{
class CHorizontalLayoutGroup;
}

namespace Morvik
{

/// One level pip of a part card: grey while the level is to come, green once bought; it pops when it turns green
/// and pulses while a mission asks for it.
class CWeaponPartLevelPoint final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr float PopSeconds = 0.14f;
    static constexpr float PopPauseSeconds = 0.08f;
    static constexpr float PulseSeconds = 1.0f / 3.0f;

    void Construct() override;
    void SetSprite(const std::string& sprite);
    /// Shrinks away, turns to the sprite and grows back.
    Platform::CTask<> PlayUpgrade(std::string sprite);
    /// Pulses between its colour and the given one until stopped.
    void PlayFadeColor(Platform::SColor color);
    /// Ends the pulse, white again.
    void StopFadeColor();
    bool IsPulsing() const { return _colorTween.IsActive(); }
    const std::string& SpriteName() const { return _sprite; }

private:
    OrvaneEngine::CUiComponentImage& Image() const { return *_image; }

    // The point's own image unless a layout puts it elsewhere.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _image;
    Platform::CTween _colorTween;
    std::string _sprite;

    AUTHORED_FIELDS(CWeaponPartLevelPoint, _image)
};

/// The row of level pips of a part card: as many as the part has levels at the weapon's tier, the bought ones green.
class CWeaponPartLevelsViewer final : public Platform::CComponent
{
public:
    void Repaint(int progress, int maxProgress);
    /// The next level turns green, unless the part is at its last.
    void ShowNextUpgradePoint();
    /// The pips from the bought levels up to the asked-for level pulse.
    void StartFadeAnimation(int level);
    void StopFadeAnimation();

    int CurrentProgress() const { return _currentProgress; }
    int MaxProgress() const { return _maxProgress; }
    const std::vector<Platform::CRef<CWeaponPartLevelPoint>>& LevelPoints() const { return _levelPoints; }

private:
    /// Lays the pips out once and freezes the layout, which costs nothing afterwards.
    Platform::CTask<> LayOutPoints();

    Platform::CRef<Platform::CHorizontalLayoutGroup> _horizontalLayoutGroup;
    std::string _greenSprite;
    std::string _graySprite;
    Platform::SColor _fadeColor{0.3f, 0.76f, 0.42f, 1.0f};
    std::vector<Platform::CRef<CWeaponPartLevelPoint>> _levelPoints;

    int _currentProgress = 0;
    int _maxProgress = 0;
    Platform::CTask<> _layout;

    AUTHORED_FIELDS(CWeaponPartLevelsViewer, _horizontalLayoutGroup, _greenSprite, _graySprite, _fadeColor, _levelPoints)
};

} // namespace Morvik
