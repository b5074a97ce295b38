#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine::OrvaneFramework
{

/// Calls Construct on the objects that have one.
class CConstructablesManager
{
public:
    static void TryConstruct(IOrvaneFrameworkComponent& component)
    {
        if (auto* constructable = dynamic_cast<IConstructable*>(&component))
        {
            constructable->Construct();
        }
    }
};

} // namespace OrvaneEngine::OrvaneFramework
