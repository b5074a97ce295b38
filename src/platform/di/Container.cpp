/*
 * Resolves contracts to objects through a tree of containers, building them on demand. A resolve
 * looks for a provider from the asked container upwards, and Provide builds the object in the
 * container that holds it. Inject calls wait in a queue until the outermost construction is done.
 * That queue, the depth count and the chain of types being resolved live in the root, so that one
 * resolve may cross several containers.
 */
#include "platform/di/Container.h"

#include "platform/core/Log.h"

namespace Platform
{

CContainer::CContainer(CContainer* parent, std::string sceneName) : _parent(parent), _sceneName(std::move(sceneName))
{
    if (_parent)
    {
        _parent->_children.push_back(this);
    }
}

// Frees the owned objects while parent and children are still linked, then cuts both links, so
// that neither side keeps a pointer to this container.
CContainer::~CContainer()
{
    Dispose();
    for (CContainer* child : _children)
    {
        child->_parent = nullptr;
    }
    if (_parent)
    {
        std::erase(_parent->_children, this);
    }
}

void CContainer::Dispose()
{
    if (_disposed)
    {
        return;
    }
    // Set first, so that a Dispose called from an object being freed returns at once.
    _disposed = true;
    while (!_owned.empty())
    {
        SOwned owned = _owned.back();
        // Taken off the list before its code runs: the loop asks the list afresh each time, so
        // what is added meanwhile is freed too.
        _owned.pop_back();
        try
        {
            if (owned.EndLifetime)
            {
                owned.EndLifetime(owned.Object);
            }
        }
        catch (...)
        {
            LogCurrentException("ending a service's lifetime");
        }
        // Outside the try block, so that an object whose lifetime ended with an exception is still
        // destroyed.
        owned.Destroy(owned.Object);
    }
    _providers.clear();
}

CContainer::CResolveFrame::CResolveFrame(CContainer& container, const std::type_info& type) : _root(container.Root())
{
    _root._resolving.push_back(&type);
}

CContainer::CResolveFrame::~CResolveFrame()
{
    _root._resolving.pop_back();
}

CContainer& CContainer::Root()
{
    CContainer* root = this;
    while (root->_parent)
    {
        root = root->_parent;
    }
    return *root;
}

Detail::SProvider& CContainer::AddProvider()
{
    // Each provider has its own heap block, so the reference that a binder or scope holds stays
    // valid while the vector grows.
    return *_providers.emplace_back(std::make_shared<Detail::SProvider>());
}

CContainer::CScope& CContainer::CScope::AsSingle()
{
    // A given instance keeps its kind, since it has no Create for Provide to call.
    if (_provider.Kind != Detail::SProvider::EKind::Instance)
    {
        _provider.Kind = Detail::SProvider::EKind::Single;
    }
    return *this;
}

CContainer::CScope& CContainer::CScope::AsTransient()
{
    _provider.Kind = Detail::SProvider::EKind::Transient;
    return *this;
}

CContainer::CScope& CContainer::CScope::NonLazy()
{
    _provider.NonLazy = true;
    return *this;
}

void CContainer::AddAlias(const std::type_info& alias, const std::type_info& target, CCast cast)
{
    auto provider = std::make_shared<Detail::SProvider>();
    provider->AliasOf = &target;
    provider->Contracts = {{std::type_index(alias), cast}};
    _providers.push_back(std::move(provider));
}

bool CContainer::HasBinding(const std::type_info& contract, bool searchParents) const
{
    for (const auto& provider : _providers)
    {
        for (const auto& [type, cast] : provider->Contracts)
        {
            if (type == std::type_index(contract))
            {
                return true;
            }
        }
    }
    // Without searchParents only this container's own bindings count.
    return searchParents && _parent && _parent->HasBinding(contract, true);
}

// The nearest container with a binding wins. Two bindings in that one container are an error even
// for an optional resolve, while one in a child and one in its parent are not: the child's is
// taken.
void* CContainer::ResolveErased(const std::type_info& contract, bool required)
{
    std::type_index wanted(contract);
    for (CContainer* container = this; container; container = container->_parent)
    {
        Detail::SProvider* found = nullptr;
        void* (*cast)(void*) = nullptr;
        for (const auto& provider : container->_providers)
        {
            for (const auto& [type, upcast] : provider->Contracts)
            {
                if (type == wanted)
                {
                    if (found)
                    {
                        ThrowResolveError("more than one binding for " + TypeName(contract) + "; resolve them all with ResolveAll");
                    }
                    found = provider.get();
                    cast = upcast;
                }
            }
        }
        if (found)
        {
            if (found->AliasOf)
            {
                // The target is looked up from the container that holds the alias, so a child's
                // own binding of the target is not seen. A null from an optional resolve stays
                // null through the cast.
                return cast(container->ResolveErased(*found->AliasOf, required));
            }
            return cast(container->Provide(*found, contract));
        }
    }
    if (required)
    {
        ThrowResolveError("no binding for " + TypeName(contract));
    }
    return nullptr;
}

// Takes several bindings of one contract as they come. An alias adds its target's object, so a
// single bound both ways can appear twice.
std::vector<void*> CContainer::ResolveAllErased(const std::type_info& contract)
{
    std::vector<void*> all;
    std::type_index wanted(contract);
    for (CContainer* container = this; container; container = container->_parent)
    {
        // Copy, because providing can add bindings.
        auto providers = container->_providers;
        for (const auto& provider : providers)
        {
            for (const auto& [type, cast] : provider->Contracts)
            {
                if (type == wanted)
                {
                    void* instance =
                        provider->AliasOf ? container->ResolveErased(*provider->AliasOf, true) : container->Provide(*provider, contract);
                    all.push_back(cast(instance));
                }
            }
        }
    }
    return all;
}

// Returns the ready instance or builds one. If A's Inject takes B and B's constructor takes A, A
// is built and stored first; the drain then runs A's Inject, which builds B with the stored A.
// Were both sides constructors, Creating would still be set on the second visit and the cycle
// would throw.
void* CContainer::Provide(Detail::SProvider& provider, const std::type_info& contract)
{
    using EKind = Detail::SProvider::EKind;
    if (provider.Kind == EKind::Instance || (provider.Kind == EKind::Single && provider.Instance))
    {
        return provider.Instance;
    }
    if (!provider.Create)
    {
        ThrowResolveError(TypeName(contract) + " is bound to no concrete class");
    }
    if (provider.Creating)
    {
        ThrowResolveError("constructor cycle through " + TypeName(*provider.Concrete) + "; take one side through Inject");
    }
    provider.Creating = true;
    CContainer& root = Root();
    ++root._provideDepth;
    void* instance = nullptr;
    try
    {
        instance = provider.Create(*this);
    }
    catch (...)
    {
        // Reset on failure too, or the next resolve would report a cycle that is not there.
        provider.Creating = false;
        --root._provideDepth;
        throw;
    }
    provider.Creating = false;
    if (provider.Kind == EKind::Single)
    {
        // Stored before the queue is drained, so that an Inject asking for this single gets it
        // instead of a second one.
        provider.Instance = instance;
    }
    if (--root._provideDepth == 0)
    {
        root.DrainInjects();
    }
    return instance;
}

void CContainer::QueueInject(void* object, CInject inject)
{
    // The queue is the root's, but the entry names this container, whose bindings then serve the
    // Inject.
    Root()._injectQueue.push_back({this, object, inject});
}

void CContainer::DrainInjects()
{
    while (_injectQueueHead < _injectQueue.size())
    {
        // Copied and stepped past before the call: an Inject may build more objects, which grows
        // the queue and drains it from within. That inner drain goes on with the next entry and
        // resets both queue and head, so this loop then finds nothing left.
        SQueuedInject queued = _injectQueue[_injectQueueHead++];
        try
        {
            queued.Inject(*queued.Container, queued.Object);
        }
        catch (...)
        {
            _injectQueue.clear();
            _injectQueueHead = 0;
            throw;
        }
    }
    _injectQueue.clear();
    _injectQueueHead = 0;
}

void CContainer::ResolveRoots()
{
    // Copied, because building can add bindings; those added meanwhile are not visited.
    auto providers = _providers;
    for (const auto& provider : providers)
    {
        if (provider->NonLazy && !provider->AliasOf)
        {
            Provide(*provider, provider->Contracts.empty() ? *provider->Concrete : *provider->Concrete);
        }
    }
}

void CContainer::RunHooks(const SInjected& injected)
{
    // Copy, because a hook may add hooks.
    auto hooks = _hooks;
    for (auto& hook : hooks)
    {
        hook(injected, *this);
    }
}

// Appends the chain from the newest type to the oldest. When A's constructor asks for B and B's
// for an unbound C, the message ends in "(asked by B <- A)". Outside any construction or Inject
// the chain is empty and nothing is added.
void CContainer::ThrowResolveError(const std::string& what) const
{
    std::string chain;
    const CContainer* root = this;
    while (root->_parent)
    {
        root = root->_parent;
    }
    for (auto it = root->_resolving.rbegin(); it != root->_resolving.rend(); ++it)
    {
        chain += (chain.empty() ? " (asked by " : " <- ") + TypeName(**it);
    }
    if (!chain.empty())
    {
        chain += ")";
    }
    throw CResolveError(what + chain);
}

} // namespace Platform
