#pragma once

#include <stdexcept>
#include <string>

namespace Platform
{

/// An absent reference was dereferenced: a dead object, an unset field or an empty optional.
class CReferenceError final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// A failed downcast or a value of the wrong kind.
class CCastError final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// Returns the readable name of a type for error messages.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

/// Downcasts a reference, throwing instead of being undefined when the object is of another class.
template <class To, class From>
To& Cast(From& from)
{
    if (auto* to = dynamic_cast<To*>(&from))
    {
        return *to;
    }
    throw CCastError("cannot cast " + TypeName(typeid(from)) + " to " + TypeName<To>());
}

} // namespace Platform
