#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Lifetime.h"

#include <memory>
#include <type_traits>

namespace Platform
{

/// A weak reference to an object, component or service. It tests false once its target is dead,
/// and dereferencing it then throws CReferenceError, so a stale pointer is never undefined.
template <class T>
class CRef
{
public:
    CRef() = default;
    CRef(std::nullptr_t) {}
    CRef(T* target) : _target(target)
    {
        if (target)
        {
            _token = LifeTokenOf(*target);
        }
    }
    CRef(T& target) : CRef(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    CRef(const CRef<U>& other) : _target(other.Get()), _token(other.Token())
    {
    }

    /// True while the target lives.
    explicit operator bool() const { return _target && _token && _token->Alive; }
    bool IsSet() const { return _target != nullptr; }

    T& operator*() const { return Deref(); }
    T* operator->() const { return &Deref(); }

    /// The raw pointer when alive, else null. Never throws.
    T* Get() const { return *this ? _target : nullptr; }
    const std::shared_ptr<SLifeToken>& Token() const { return _token; }

    /// Downcast; an empty reference when the target is not a U.
    template <class U>
    CRef<U> As() const
    {
        return CRef<U>(dynamic_cast<U*>(Get()));
    }

    void Reset()
    {
        _target = nullptr;
        _token.reset();
    }

    friend bool operator==(const CRef& a, const CRef& b) { return a._target == b._target; }
    friend bool operator==(const CRef& a, const T* b) { return a._target == b; }

private:
    template <class U>
    static std::shared_ptr<SLifeToken> LifeTokenOf(U& target)
    {
        if constexpr (std::is_base_of_v<CLifetimeOwner, U>)
        {
            return target.Lifetime().Token();
        }
        else
        {
            auto* owner = dynamic_cast<const CLifetimeOwner*>(&target);
            if (!owner)
            {
                throw CReferenceError("CRef target " + TypeName<U>() + " has no lifetime");
            }
            return owner->Lifetime().Token();
        }
    }

    T& Deref() const
    {
        if (!_target)
        {
            throw CReferenceError("dereferenced an unset reference to " + TypeName<T>());
        }
        if (!_token || !_token->Alive)
        {
            throw CReferenceError("dereferenced a reference to a destroyed " + TypeName<T>());
        }
        return *_target;
    }

    T* _target = nullptr;
    std::shared_ptr<SLifeToken> _token;
};

} // namespace Platform
