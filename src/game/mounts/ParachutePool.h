#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/bundles/BundleLink.h"

#include <deque>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CParachute;

/// The mission's canopies: made while the mission is prepared, as many as its level script drops parachutists,
/// lent to parachutists and taken back when they fade.
class CParachutePool final : public Platform::CComponent, public OrvaneEngine::IIHaveBundleLinks
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CContainer& container);

    void Prepare(int count);
    /// A free canopy, or a new one when none is free.
    CParachute& Get();
    /// Takes back a canopy in use; anything else is ignored, so a canopy's own return and its parachutist's never clash.
    void Return(CParachute& parachute);
    /// Takes every canopy back and destroys them all.
    void Dispose();
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override;

    std::size_t FreeCount() const { return _pool.size(); }
    std::size_t ActiveCount() const { return _activeParachutes.size(); }
    bool IsActive(const CParachute& parachute) const;

private:
    CParachute& Create();

    std::vector<OrvaneEngine::CBundleLink> _templates;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<Platform::CContainer> _container;
    std::deque<Platform::CRef<CParachute>> _pool;
    std::vector<Platform::CRef<CParachute>> _activeParachutes;

    AUTHORED_FIELDS(CParachutePool, _templates)
};

} // namespace Morvik
