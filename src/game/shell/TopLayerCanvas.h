#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IBundleManager;
class ILogger;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace Morvik
{

/// A layer of the base scene drawn over every menu, made from its layout once the scene has started. The screen it
/// holds is handed to the project service that shows it, and taken back when the layer goes, since that service
/// outlives the scene.
class CTopLayerCanvas : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    struct SLayout
    {
        int BundleId = 0;
        const char* Path = nullptr;
    };

    void Initialize() final;

protected:
    CTopLayerCanvas(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CObject& parent,
                    OrvaneEngine::ILogger& logger, OrvaneEngine::IBundleManager& bundleManager, SLayout layout)
        : _instantiator(instantiator), _parent(parent), _logger(logger), _bundleManager(bundleManager), _layout(layout)
    {
    }

    /// The layout is made: find the screen below its root and hand it to its service.
    virtual void HandOver(Platform::CObject& root) = 0;
    /// The layer goes: its service must not keep the screen.
    virtual void TakeBack() = 0;

private:
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator& _instantiator;
    Platform::CObject& _parent;
    OrvaneEngine::ILogger& _logger;
    OrvaneEngine::IBundleManager& _bundleManager;
    SLayout _layout;
};

} // namespace Morvik
