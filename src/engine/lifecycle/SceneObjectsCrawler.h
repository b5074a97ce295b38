#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace Platform
{
class CObject;
class CScene;
} // namespace Platform

namespace OrvaneEngine
{
class CSceneContext;
}

namespace OrvaneEngine::OrvaneFramework
{

/// Finds what the framework processes in a scene: its scene context and its framework components.
class CSceneObjectsCrawler
{
public:
    /// The first scene context on a root, in root order, or on its active descendants; null when none.
    static CSceneContext* FindSceneContext(const Platform::CScene& scene);
    /// Every framework component of the scene, inactive ones included, in hierarchy order root after root,
    /// skipping one root (the project context's own object); then the children they list, breadth first.
    static std::vector<IOrvaneFrameworkComponent*> GetAllObjectsInScene(const Platform::CScene& scene,
                                                                        const Platform::CObject* skippedRoot);
    /// Every framework component of one object tree, inactive ones included, in hierarchy order.
    static std::vector<IOrvaneFrameworkComponent*> GetAllObjectsInTree(const Platform::CObject& root);
    /// Appends the children that listed components own, breadth first, after all that the list already holds.
    static void FindAllChildComponents(std::vector<IOrvaneFrameworkComponent*>& list);
};

} // namespace OrvaneEngine::OrvaneFramework
