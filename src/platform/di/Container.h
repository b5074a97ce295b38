#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/di/Injectable.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform
{

class CContainer;

/// Thrown when a contract has no binding, is bound twice for a single resolve, or a constructor cycle is met.
/// The message names the whole chain of types that asked for it.
class CResolveError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace Detail
{

/// Stands for any constructor argument and resolves it from the container.
template <class Owner>
struct SAutoArgument
{
    CContainer* Container;
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Owner>)
    operator U&() const;
};

template <class T, std::size_t... I>
constexpr bool IsConstructibleWith(std::index_sequence<I...>)
{
    return std::is_constructible_v<T, decltype((void)I, SAutoArgument<T>{})...>;
}

/// The number of dependencies the widest usable constructor takes. Constructors take dependencies by reference.
template <class T, std::size_t N = 10>
constexpr std::size_t ConstructorArity()
{
    if constexpr (std::is_aggregate_v<T>)
    {
        // Aggregates would take any argument list member by member; build them empty.
        return 0;
    }
    else if constexpr (IsConstructibleWith<T>(std::make_index_sequence<N>{}))
    {
        return N;
    }
    else if constexpr (N == 0)
    {
        static_assert(N != 0, "no constructor the container can call: take dependencies by reference");
        return 0;
    }
    else
    {
        return ConstructorArity<T, N - 1>();
    }
}

struct SProvider;

template <class T>
constexpr bool IsVectorOfPointers = false;
template <class T>
constexpr bool IsVectorOfPointers<std::vector<T*>> = true;

} // namespace Detail

/// Object that a hook sees after each injection. Only classes derived from CInjectable can be tested.
struct SInjected
{
    void* Object = nullptr;
    const std::type_info* Type = nullptr;
    CInjectable* Injectable = nullptr;

    template <class I>
    I* As() const
    {
        return Injectable ? dynamic_cast<I*>(Injectable) : nullptr;
    }
};

/// Dependency injection: bindings from contracts to instances, resolved lazily or at once.
/// A child container shadows its parent; a single takes its dependencies from the container that binds it.
/// The container owns what it creates and frees it in reverse order of creation, ending each lifetime first.
class CContainer final
{
public:
    explicit CContainer(CContainer* parent = nullptr, std::string sceneName = {});
    ~CContainer();
    CContainer(const CContainer&) = delete;
    CContainer& operator=(const CContainer&) = delete;

    template <class... Contracts>
    class CBinder;
    class CScope;

    /// Starts a binding of one or several contracts, all served by one provider.
    template <class... Contracts>
    [[nodiscard]] CBinder<Contracts...> Bind()
    {
        return CBinder<Contracts...>(*this);
    }

    /// Makes `Alias` resolve to whatever `Target` resolves to.
    template <class Alias, class Target>
    void BindAlias()
    {
        static_assert(std::is_convertible_v<Target*, Alias*>);
        AddAlias(typeid(Alias), typeid(Target), [](void* target) -> void* { return static_cast<Alias*>(static_cast<Target*>(target)); });
    }

    /// The container itself resolves as CContainer: a service that creates objects gets the container that binds it.
    template <class T>
    T& Resolve()
    {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, CContainer>)
        {
            return *this;
        }
        else
        {
            return *static_cast<T*>(ResolveErased(typeid(std::remove_cv_t<T>), true));
        }
    }

    /// Optional resolve: null when nothing is bound.
    template <class T>
    T* TryResolve()
    {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, CContainer>)
        {
            return this;
        }
        else
        {
            return static_cast<T*>(ResolveErased(typeid(std::remove_cv_t<T>), false));
        }
    }

    /// Every instance bound to a contract, this container's first, then its parents'.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> all;
        for (void* instance : ResolveAllErased(typeid(std::remove_cv_t<T>)))
        {
            all.push_back(static_cast<T*>(instance));
        }
        return all;
    }

    bool HasBinding(const std::type_info& contract, bool searchParents = true) const;

    /// Creates an unbound object with its dependencies; the container owns it.
    template <class T>
    T& Create()
    {
        T& object = Adopt(Construct<T>());
        InjectMembers(object);
        return object;
    }

    /// Calls an object's Inject method and the hooks, once per object. Handed a base of an object whose class
    /// was remembered, it injects the object as that class.
    template <class T>
    void Inject(T& object)
    {
        if constexpr (std::is_base_of_v<CInjectable, T> && std::is_polymorphic_v<T>)
        {
            CInjectable& injectable = object;
            if (injectable._injectAsOwnClass && typeid(object) != typeid(T))
            {
                injectable._injectAsOwnClass(*this, injectable);
                return;
            }
        }
        InjectMembers(object);
    }

    /// Remembers the object's own class, so that Inject through a base still calls its Inject.
    template <class T>
    static void RememberClass(T& object)
    {
        if constexpr (std::is_base_of_v<CInjectable, T>)
        {
            static_cast<CInjectable&>(object)._injectAsOwnClass = [](CContainer& container, CInjectable& self)
            { container.InjectMembers(dynamic_cast<T&>(self)); };
        }
    }

    /// Builds every non-lazy single.
    void ResolveRoots();

    using CHook = std::function<void(const SInjected&, CContainer&)>;
    void AddInjectionHook(CHook hook) { _hooks.push_back(std::move(hook)); }

    const std::string& SceneName() const { return _sceneName; }
    CContainer* Parent() const { return _parent; }

    /// Frees everything now, newest first.
    void Dispose();

private:
    template <class... Contracts>
    friend class CBinder;
    template <class Owner>
    friend struct Detail::SAutoArgument;

    template <class T>
    std::unique_ptr<T> Construct()
    {
        static_assert(!std::is_abstract_v<T>, "bind an abstract contract to a concrete class with To<...>()");
        CResolveFrame frame(*this, typeid(T));
        return ConstructWith<T>(std::make_index_sequence<Detail::ConstructorArity<T>()>{});
    }

    template <class T, std::size_t... I>
    std::unique_ptr<T> ConstructWith(std::index_sequence<I...>)
    {
        return std::unique_ptr<T>(new T(((void)I, Detail::SAutoArgument<T>{this})...));
    }

    template <class T>
    void InjectMembers(T& object)
    {
        CInjectable* injectable = nullptr;
        if constexpr (std::is_base_of_v<CInjectable, T>)
        {
            injectable = &object;
            if (injectable->_injected)
            {
                return;
            }
            injectable->_injected = true;
        }
        if constexpr (requires { &T::Inject; })
        {
            CResolveFrame frame(*this, typeid(T));
            CallInject(object, &T::Inject);
        }
        RunHooks(SInjected{&object, &typeid(T), injectable});
    }

    template <class T, class C, class R, class... A>
    void CallInject(T& object, R (C::*inject)(A...))
    {
        (object.*inject)(ResolveParameter<A>()...);
    }

    template <class A>
    decltype(auto) ResolveParameter()
    {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_pointer_v<Plain>)
        {
            return TryResolve<std::remove_pointer_t<Plain>>();
        }
        else if constexpr (Detail::IsVectorOfPointers<Plain>)
        {
            return ResolveAll<std::remove_pointer_t<typename Plain::value_type>>();
        }
        else
        {
            static_assert(std::is_lvalue_reference_v<A>,
                          "Inject takes dependencies by reference, by pointer (optional) or as a vector of pointers");
            return Resolve<Plain>();
        }
    }

    /// Keeps the chain of types being resolved, for error messages and cycle detection.
    class CResolveFrame
    {
    public:
        CResolveFrame(CContainer& container, const std::type_info& type);
        ~CResolveFrame();

    private:
        CContainer& _root;
    };

    /// What the container owns, with the two steps that free it. Kept out of templates, so that each bound class
    /// costs its two small functions and no class of its own.
    struct SOwned
    {
        void* Object;
        void (*EndLifetime)(void*);
        void (*Destroy)(void*);
    };

    template <class T>
    static void EndLifetimeOf(void* object)
    {
        if constexpr (std::is_base_of_v<CLifetimeOwner, T>)
        {
            static_cast<T*>(object)->Lifetime().End();
        }
        else if constexpr (std::is_polymorphic_v<T>)
        {
            if (auto* owner = dynamic_cast<CLifetimeOwner*>(static_cast<T*>(object)))
            {
                owner->Lifetime().End();
            }
        }
    }

    template <class T>
    T& Adopt(std::unique_ptr<T> object)
    {
        constexpr bool mayOwnLifetime = std::is_base_of_v<CLifetimeOwner, T> || std::is_polymorphic_v<T>;
        _owned.push_back(
            SOwned{object.get(), mayOwnLifetime ? &EndLifetimeOf<T> : nullptr, [](void* owned) { delete static_cast<T*>(owned); }});
        return *object.release();
    }

    template <class T>
    static void InjectErased(CContainer& container, void* object)
    {
        container.InjectMembers(*static_cast<T*>(object));
    }

    /// Owns a newly built object and queues its Inject.
    template <class T>
    void* AdoptAndQueueInject(std::unique_ptr<T> object)
    {
        T& adopted = Adopt(std::move(object));
        QueueInject(&adopted, &InjectErased<T>);
        return &adopted;
    }

    template <class T>
    static void* CreateForBinding(CContainer& container)
    {
        return container.AdoptAndQueueInject(container.Construct<T>());
    }

    using CCast = void* (*)(void*);
    using CInject = void (*)(CContainer&, void*);
    Detail::SProvider& AddProvider();
    void AddAlias(const std::type_info& alias, const std::type_info& target, CCast cast);
    void* ResolveErased(const std::type_info& contract, bool required);
    std::vector<void*> ResolveAllErased(const std::type_info& contract);
    void* Provide(Detail::SProvider& provider, const std::type_info& contract);
    void RunHooks(const SInjected& injected);
    /// Inject methods run once the outermost construction has finished, which lets cycles go through them.
    void QueueInject(void* object, CInject inject);
    void DrainInjects();
    [[noreturn]] void ThrowResolveError(const std::string& what) const;
    CContainer& Root();

    CContainer* _parent;
    /// Told when this container goes, so that none keeps a dangling parent (a scene may outlive the scene it hangs
    /// under while a mode unloads).
    std::vector<CContainer*> _children;
    std::string _sceneName;
    std::vector<std::shared_ptr<Detail::SProvider>> _providers;
    std::vector<SOwned> _owned;
    std::vector<CHook> _hooks;
    std::vector<const std::type_info*> _resolving;
    /// The container that built each object, which injects it.
    struct SQueuedInject
    {
        CContainer* Container;
        void* Object;
        CInject Inject;
    };
    std::vector<SQueuedInject> _injectQueue;
    std::size_t _injectQueueHead = 0;
    int _provideDepth = 0;
    bool _disposed = false;
};

namespace Detail
{

/// One source of instances, shared by the contracts bound together.
struct SProvider
{
    enum class EKind
    {
        Single,
        Transient,
        Instance
    };
    EKind Kind = EKind::Single;
    bool NonLazy = false;
    const std::type_info* Concrete = nullptr;
    std::vector<std::pair<std::type_index, void* (*)(void*)>> Contracts;
    std::function<void*(CContainer&)> Create;
    void* Instance = nullptr;
    bool Creating = false;
    /// Set for aliases: resolve this contract instead.
    const std::type_info* AliasOf = nullptr;
};

template <class Owner>
template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Owner>)
SAutoArgument<Owner>::operator U&() const
{
    return Container->template Resolve<std::remove_cv_t<U>>();
}

} // namespace Detail

/// The lifetime of a binding whose source is chosen.
class CContainer::CScope
{
public:
    explicit CScope(Detail::SProvider& provider) : _provider(provider) {}

    CScope& AsSingle();
    CScope& AsTransient();
    /// Built by ResolveRoots instead of on first use.
    CScope& NonLazy();

private:
    Detail::SProvider& _provider;
};

/// The fluent side of a binding: Bind<IA, IB>().To<CImpl>().AsSingle().NonLazy(). Without To, From... the first
/// contract is the class built; only the calls made are compiled, so that an instance binding builds nothing.
template <class... Contracts>
class [[nodiscard]] CContainer::CBinder
{
    using CFirst = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    explicit CBinder(CContainer& container) : _provider(container.AddProvider()) {}

    /// The concrete class built for the contracts.
    template <class TImpl>
    CScope To()
    {
        SetContracts<TImpl>();
        _provider.Concrete = &typeid(TImpl);
        _provider.Create = &CContainer::CreateForBinding<TImpl>;
        return CScope(_provider);
    }

    /// A given instance that the container does not own; it is not injected.
    template <class TImpl>
    CScope FromInstance(TImpl& instance)
    {
        SetContracts<TImpl>();
        _provider.Kind = Detail::SProvider::EKind::Instance;
        _provider.Concrete = &typeid(TImpl);
        _provider.Instance = &instance;
        return CScope(_provider);
    }

    /// A factory run once (or on every resolve with AsTransient); the container owns and injects its result.
    template <class F>
    CScope FromFactory(F factory)
    {
        using TImpl = typename decltype(factory(std::declval<CContainer&>()))::element_type;
        SetContracts<TImpl>();
        _provider.Concrete = &typeid(TImpl);
        _provider.Create = [factory](CContainer& container) -> void* { return container.AdoptAndQueueInject(factory(container)); };
        return CScope(_provider);
    }

    CScope AsSingle() { return To<CFirst>().AsSingle(); }
    CScope AsTransient() { return To<CFirst>().AsTransient(); }
    CScope NonLazy() { return To<CFirst>().NonLazy(); }

private:
    template <class TImpl>
    void SetContracts()
    {
        static_assert((std::is_convertible_v<TImpl*, Contracts*> && ...), "the class does not implement every contract");
        _provider.Contracts = {{std::type_index(typeid(Contracts)),
                                [](void* impl) -> void* { return static_cast<Contracts*>(static_cast<TImpl*>(impl)); }}...};
    }

    Detail::SProvider& _provider;
};

} // namespace Platform
