#pragma once

#include "engine/utils/NonAllocList.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

namespace Platform
{
class CMaterial;
}

namespace Morvik
{

class CGunScope;
class CZoom;
class IImpactable;
class IPrecheckShootStrategy;
class IRemoteConfig;

/// Tints the scope's sights while aiming: green when releasing now would fire, red otherwise.
class CScopeDisplayOptionShoot final
{
public:
    static constexpr int FramesInterval = 10;
    static constexpr Platform::vec4 Red{1, 0, 0, 1};
    static constexpr Platform::vec4 Green{0, 1, 0, 1};

    CScopeDisplayOptionShoot(IRemoteConfig& remoteConfig, IPrecheckShootStrategy& precheckShootStrategy,
                             const std::vector<CGunScope*>& scopes, CZoom& zoom);

    /// Every real-time tick; refreshes the tint on every tenth while aiming.
    void Tick();
    void SetScopeColor(Platform::vec4 color);

    bool IsEnabled() const { return _enabled; }
    Platform::vec4 ScopeColor() const { return _color; }
    /// The remote "display_option_shoot_variant" values that show the tint.
    static bool IsEnabledFor(int displayOptionShootVariant) { return displayOptionShootVariant == 1 || displayOptionShootVariant == 3; }

private:
    IPrecheckShootStrategy& _precheckShootStrategy;
    CZoom& _zoom;
    std::vector<std::shared_ptr<Platform::CMaterial>> _materials;
    OrvaneEngine::CNonAllocList<IImpactable*> _buffer{1};
    Platform::vec4 _color = Red;
    bool _enabled = false;
    int _tickCount = 0;
};

} // namespace Morvik
