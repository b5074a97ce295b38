#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "game/gun/IPrecheckShootStrategy.h"

#include <vector>

namespace Morvik
{

class CGunScope;
class CZoom;
class IRemoteConfig;

/// Tints the scope's reticle green while a shot would find a target and red otherwise, checked every tenth tick.
class CScopeDisplayOptionShoot final
{
public:
    CScopeDisplayOptionShoot(const IRemoteConfig& remoteConfig, IPrecheckShootStrategy& precheckShootStrategy,
                             std::vector<Platform::CRef<CGunScope>> scopes, const CZoom& zoom);

    static constexpr int FramesInterval = 10;
    static constexpr const char* ScopeColor = "_SightsTint";

    bool IsEnabled() const { return _enabled; }
    void Tick();
    void SetScopeColor(Platform::vec4 colour);

private:
    IPrecheckShootStrategy& _precheckShootStrategy;
    std::vector<Platform::CRef<CGunScope>> _scopes;
    const CZoom& _zoom;
    SImpactableBuffer _buffer{1};
    bool _enabled;
    int _frameCounter = 0;
};

} // namespace Morvik
