#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/OrvaneFramework.h"

#include <concepts>
#include <memory>

namespace OrvaneEngine::OrvaneFramework
{

/// The one way to create objects while the game runs so that they go through the lifecycle: copies a template,
/// lets an object context on the copy install its own container, injects the copy and hands its framework
/// components to the framework inside a template initialization scope. Without a container, the one that
/// built the instantiator injects.
class COrvaneInstantiator final
{
public:
    COrvaneInstantiator(COrvaneFramework& framework, IBundleManager& bundleManager, Platform::CContainer& diContainer);

    /// A copy of the template under the parent, or at the root of the active scene.
    Platform::CObject& Instantiate(const Platform::CObject& original, Platform::CObject* parent, Platform::CContainer* container = nullptr);

    /// A copy of the component's object; returns the copy's matching component.
    template <std::derived_from<Platform::CComponent> T>
    T& Instantiate(const T& original, Platform::CObject* parent, Platform::CContainer* container = nullptr)
    {
        return CopyOf(original, Instantiate(original.Object(), parent, container));
    }

    /// A copy of a configuration asset, injected; it lives as long as the returned pointer and its copies.
    template <class T>
        requires(!std::derived_from<T, Platform::CComponent> && !std::same_as<T, Platform::CObject> && std::copy_constructible<T>)
    std::shared_ptr<T> Instantiate(const T& original, Platform::CContainer* container = nullptr)
    {
        auto holder = std::make_shared<SAssetCopy<T>>(original);
        std::shared_ptr<T> copy(holder, &holder->Asset);
        PostprocessNewInstance(*copy, holder->Lifetime().Token(), container);
        return copy;
    }

    /// A copy of the template that a bundle link names, loaded from its bundle.
    template <std::derived_from<Platform::CComponent> T>
    T& Instantiate(const IBundleLink& link, Platform::CObject* parent, EBundleCacheType cacheType,
                   Platform::CContainer* container = nullptr)
    {
        return Instantiate(*_bundleManager.LoadItem<T>(link, cacheType), parent, container);
    }

    /// The common tail for a scene object: its object context, when it has one, installs and runs under the working
    /// container and serves the copy; then the copy's framework components are injected in a template scope.
    void PostprocessNewInstance(Platform::CObject& object, Platform::CContainer* container);

private:
    /// A copied asset with a lifetime, which ends before the asset goes, so that the framework drops it in time.
    template <class T>
    struct SAssetCopy final : Platform::CLifetimeOwner
    {
        explicit SAssetCopy(const T& original) : Asset(original) {}
        ~SAssetCopy() { Lifetime().End(); }
        T Asset;
    };

    template <class T>
    void PostprocessNewInstance(T& asset, std::shared_ptr<Platform::SLifeToken> token, Platform::CContainer* container)
    {
        _orvaneFramework.InjectLivingBy(asset, container ? *container : _diContainer, std::move(token));
    }

    /// The component of the copy that stands where the original stands on its object.
    template <class T>
    static T& CopyOf(const T& original, Platform::CObject& copy)
    {
        return Platform::Cast<T>(copy.ComponentAt(IndexOn(original.Object(), original)));
    }
    static std::size_t IndexOn(const Platform::CObject& object, const Platform::CComponent& component);

    IBundleManager& _bundleManager;
    COrvaneFramework& _orvaneFramework;
    Platform::CContainer& _diContainer;
};

} // namespace OrvaneEngine::OrvaneFramework
