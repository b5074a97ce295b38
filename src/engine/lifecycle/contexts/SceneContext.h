#pragma once

#include "platform/content/Fields.h"
#include "engine/lifecycle/contexts/Context.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{

/// The scene's dependency context: a component on one of the scene's objects that owns the scene's container,
/// named after the scene, and runs the installers on its object. Its container's parent is the container of the
/// first loaded scene its parent list names, else the project container.
class CSceneContext final : public CContext
{
public:
    /// The container of the first listed scene that is loaded and has one, else the fallback (the project's).
    Platform::CContainer& ParentContainer(Platform::CContainer& fallback) const;
    void SetParentScenes(std::vector<std::string> parentScenes) { _parentScenes = std::move(parentScenes); }

    /// Makes the scene's container under the parent and installs the scene's bindings.
    void Run(Platform::CContainer& parent);
    /// Builds the non-lazy objects, performs the queued injections, then injects every component of the scene
    /// (but those of the skipped root, the project context's own object), each firing the container's hooks.
    void Resolve(const Platform::CObject* skippedRoot = nullptr);

private:
    std::vector<std::string> _parentScenes;

    AUTHORED_FIELDS(CSceneContext, _parentScenes)
};

} // namespace OrvaneEngine
