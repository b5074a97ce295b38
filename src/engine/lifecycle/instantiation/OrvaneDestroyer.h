#pragma once

#include "platform/di/Container.h"

namespace Platform
{
class CObject;
}

namespace OrvaneEngine::OrvaneFramework
{

class COrvaneFramework;

/// The one way to remove an object created through the framework: its framework components are unticked and
/// told, last registered first, before the object is destroyed. Without a container, the scene name is that of
/// the container that built the destroyer.
class COrvaneDestroyer final
{
public:
    COrvaneDestroyer(COrvaneFramework& framework, Platform::CContainer& diContainer);

    void Destroy(Platform::CObject& sceneObject, Platform::CContainer* container = nullptr);

private:
    COrvaneFramework& _orvaneFramework;
    Platform::CContainer& _diContainer;
};

} // namespace OrvaneEngine::OrvaneFramework
