#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/menus/IMenuPart.h"

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CUiComponentText;
}

namespace Morvik
{

class CJumpRectComponent;
class CPersonalRewardsProgressbar;
class CUserFakeEvents;

/// The headshot event menus' count of the player's headshots: it rolls up from the count the milestones' progress bar
/// stands at to the present one as the menu opens, hopping at each new number; without the player's row (offline),
/// a no-connection icon stands in its place.
class CHeadshotEventMenuDisplayCounter final : public Platform::CComponent, public OrvaneEngine::IMenuOpenStart
{
public:
    void Inject(CUserFakeEvents& fakeEvents, CPersonalRewardsProgressbar& progressbar);

    void OnMenuOpenStart() override { RepaintCountText(); }
    void RepaintCountText();
    /// Writes the number and hops, unless it is the one shown.
    void UpdateValueText(int value);

    int CurrentDisplay() const { return _currentDisplay; }

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _counterText;
    Platform::CRef<CJumpRectComponent> _jumper;
    Platform::CRef<Platform::CObject> _noWifiIcon;
    float _valueDuration = 0.5f;

    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<CPersonalRewardsProgressbar> _progressbar;
    int _currentDisplay = -1;
    Platform::CTween _countUp;

    AUTHORED_FIELDS(CHeadshotEventMenuDisplayCounter, _counterText, _jumper, _noWifiIcon, _valueDuration)
};

} // namespace Morvik
