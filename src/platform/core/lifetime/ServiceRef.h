#pragma once

#include "platform/core/lifetime/Errors.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Platform
{

/// A service of the holder's own container or a parent, kept by something that is handed it after construction (a
/// component's or a service's Inject). The container frees its services only after what it injected, so the service
/// outlives the holder and needs no liveness check; anything held from a container that may go first is a CRef.
/// Dereferencing it before it is set throws CReferenceError, never undefined.
template <class T>
class CServiceRef
{
public:
    CServiceRef() = default;
    CServiceRef(std::nullptr_t) {}
    CServiceRef(T* service) : _service(service) {}
    CServiceRef(T& service) : _service(&service) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    CServiceRef(const CServiceRef<U>& other) : _service(other.Get())
    {
    }

    explicit operator bool() const { return _service != nullptr; }

    T& operator*() const { return Deref(); }
    T* operator->() const { return &Deref(); }
    /// The service, or null while unset. Never throws.
    T* Get() const { return _service; }

    friend bool operator==(const CServiceRef& a, const CServiceRef& b) { return a._service == b._service; }
    friend bool operator==(const CServiceRef& a, const T* b) { return a._service == b; }

private:
    T& Deref() const
    {
        if (!_service)
        {
            // The pointer's type, which may name a class that is only declared here.
            std::string name = TypeName(typeid(T*));
            if (name.ends_with('*'))
            {
                name.pop_back();
            }
            throw CReferenceError("used the service " + name + " before it was injected");
        }
        return *_service;
    }

    T* _service = nullptr;
};

} // namespace Platform
