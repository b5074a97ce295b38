#pragma once

#include "engine/lifecycle/Context.h"

namespace OrvaneEngine
{

/// The scene's dependency context: a component on one of the scene's objects that owns the scene's container,
/// named after the scene and parented to the project container, and runs the installers on its object.
class CSceneContext final : public CContext
{
public:
    /// Makes the scene's container under the parent and installs the scene's bindings.
    void Run(Platform::CContainer& parent);
    /// Builds the non-lazy objects, performs the queued injections, then injects every component of the scene
    /// (but those of the skipped root, the project context's own object), each firing the container's hooks.
    void Resolve(const Platform::CObject* skippedRoot = nullptr);
};

} // namespace OrvaneEngine
