/*
 * Tints the scope reticles by whether the precheck strategy finds something to hit. The
 * constructor reads the remote config once to decide if the feature is on and paints the no-target
 * colour; Tick then repaints at intervals while the player is zoomed.
 */
#include "game/gun/ScopeDisplayOptionShoot.h"

#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/gun/GunScope.h"
#include "game/shooting/Zoom.h"

namespace Morvik
{

namespace
{
constexpr Platform::vec4 NoTargetColour{1, 0, 0, 1};
constexpr Platform::vec4 TargetColour{0, 1, 0, 1};
} // namespace

CScopeDisplayOptionShoot::CScopeDisplayOptionShoot(const IRemoteConfig& remoteConfig, IPrecheckShootStrategy& precheckShootStrategy,
                                                   std::vector<Platform::CRef<CGunScope>> scopes, const CZoom& zoom)
    : _precheckShootStrategy(precheckShootStrategy), _scopes(std::move(scopes)), _zoom(zoom)
{
    const int variant = remoteConfig.GetValue(ERemoteConfigKey::DisplayOptionShootVariant).IntValue;
    _enabled = variant == 1 || variant == 3;
    SetScopeColor(NoTargetColour);
}

void CScopeDisplayOptionShoot::Tick()
{
    if (!_enabled || !_zoom.IsZoomed())
    {
        return;
    }
    // Counts only enabled, zoomed ticks and carries on across zooms: the 10th, 20th and 30th such
    // tick run the precheck, and the last colour stays in between.
    if (++_frameCounter % FramesInterval != 0)
    {
        return;
    }
    _precheckShootStrategy.ExecuteNonAlloc(_buffer);
    SetScopeColor(_buffer.Empty() ? NoTargetColour : TargetColour);
}

void CScopeDisplayOptionShoot::SetScopeColor(Platform::vec4 colour)
{
    for (const auto& scope : _scopes)
    {
        if (scope)
        {
            scope->SetSightsTint(colour);
        }
    }
}

} // namespace Morvik
