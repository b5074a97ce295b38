#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/cancellation/CtsProvider.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{

/// The cancellation scope of one scene object: its token is cancelled when the object is disabled.
/// Decorated with a parent scope, enabling it again makes a new token linked to the parent's current one;
/// without a parent, a token cancelled by a disable stays cancelled.
class CSceneObjectCtsProvider final : public Platform::CComponent, public ICtsProvider
{
public:
    CSceneObjectCtsProvider();

    /// Links this scope to a parent scope, which must outlive it, and starts a new source under it.
    void Decorate(ICtsProvider& parentCts);
    /// With a parent, replaces the source by one linked to the parent's current token; without one, nothing.
    void CreateNewCts();

    Platform::CCancellationToken Token() const override;
    std::unique_ptr<Platform::CCancellationSource> GetNewLinkedCts() override;

protected:
    void OnEnable() override { CreateNewCts(); }
    void OnDisable() override;

private:
    Platform::CServiceRef<ICtsProvider> _parentCts;
    std::unique_ptr<Platform::CCancellationSource> _cts;
    std::vector<std::unique_ptr<Platform::CCancellationSource>> _replaced;
};

} // namespace OrvaneEngine
