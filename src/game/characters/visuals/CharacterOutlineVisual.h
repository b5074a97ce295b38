#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <vector>

namespace Platform
{
class CMeshRenderer;
}

namespace Morvik
{

class CAgentHealth;

/// Puts a living character's renderers (armour excepted, as it can fly off) on the outline layer, and takes them off
/// it at death.
class CCharacterOutlineVisual final : public Platform::CLifetimeOwner
{
public:
    explicit CCharacterOutlineVisual(std::vector<Platform::CRef<Platform::CMeshRenderer>> allRenderers);
    ~CCharacterOutlineVisual();

    void Setup(CAgentHealth& agentHealth);
    void EnableOutline();
    void DisableOutline();
    void OnReturnToPool();

private:
    struct SRendererLayer;

    std::vector<SRendererLayer> _renderers;
    Platform::CRef<CAgentHealth> _agentHealth;
    /// Ends the death subscription of the current use.
    class CUseScope final : public Platform::CLifetimeOwner
    {
    };
    std::unique_ptr<CUseScope> _use;
    bool _outlined = false;
};

} // namespace Morvik
