#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

namespace OrvaneEngine
{

/// Which function a callback calls on which receiver, so that "the same method of the same object" can be found
/// again to remove it: a std::function cannot be compared, so the receiver's address and the member pointer's
/// bytes are kept beside it. A callback made from a plain callable has no identity and matches nothing.
struct SCallbackIdentity
{
    const void* Receiver = nullptr;
    const std::type_info* MethodType = nullptr;
    std::array<unsigned char, 32> MethodBytes{};

    template <class TReceiver, class TMethod>
    static SCallbackIdentity Of(const TReceiver* receiver, TMethod method)
    {
        static_assert(sizeof(TMethod) <= sizeof(MethodBytes), "member pointer larger than expected");
        SCallbackIdentity identity;
        identity.Receiver = receiver;
        identity.MethodType = &typeid(TMethod);
        std::memcpy(identity.MethodBytes.data(), &method, sizeof(TMethod));
        return identity;
    }

    bool IsSet() const { return MethodType != nullptr; }

    friend bool operator==(const SCallbackIdentity& a, const SCallbackIdentity& b)
    {
        if (!a.IsSet() || !b.IsSet())
        {
            return false;
        }
        return a.Receiver == b.Receiver && *a.MethodType == *b.MethodType && a.MethodBytes == b.MethodBytes;
    }
};

} // namespace OrvaneEngine
