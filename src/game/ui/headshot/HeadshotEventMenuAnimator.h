/*
 * Declares a component that replays its entrance each time the menu starts to open, from authored
 * start values to resting values read from the scene at run time.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"
#include "game/ui/widgets/ViewContent.h"

#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// The headshot event menus' entrance: the whole grows in and brightens while header and body slide to their
/// places, then the prize pool's currency icons pop in one after another.
class CHeadshotEventMenuAnimator final : public Platform::CComponent,
                                         public OrvaneEngine::IMenuOpenStart,
                                         public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float SlideDuration = 0.2f;
    static constexpr float IconDelay = 0.1f;
    static constexpr float IconStep = 0.025f;

    void Initialize() override;
    // The task is not awaited, so the menu's opening does not wait for the icons.
    void OnMenuOpenStart() override { PlayAnimation().Forget(); }
    Platform::CTask<> PlayAnimation();

private:
    // Called from both Initialize and PlayAnimation, so the resting values are known whichever
    // runs first.
    void TakeDefaults();

    SViewContent _mainContent;
    SViewContent _headerContent;
    SViewContent _bodyContent;
    float _mainStartScale = 0.9f;
    // This and the body's value are absolute anchored positions, not offsets from the resting
    // place.
    float _headerInitialPositionY = 120;
    float _bodyInitialPositionY = -120;
    std::vector<Platform::CRef<Platform::CRectTransform>> _currencies;

    bool _hasDefaults = false;
    float _headerContentDefaultPositionY = 0;
    float _bodyContentDefaultPositionY = 0;
    // Holds one scale per entry of _currencies at the same index, so that list must keep its size
    // and order once the defaults are taken.
    std::vector<Platform::vec3> _currenciesInitialScales;

    AUTHORED_FIELDS(CHeadshotEventMenuAnimator, _mainContent, _headerContent, _bodyContent, _mainStartScale, _headerInitialPositionY,
                    _bodyInitialPositionY, _currencies)
};

} // namespace Morvik
