#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform
{

namespace Detail
{

/// What a cast from one static type to another gave for each class of object met: where the target part lies from
/// the source pointer, or that there is none. The result of a dynamic_cast depends on nothing but the object's class.
class CCastCache final
{
public:
    static constexpr std::ptrdiff_t NoTarget = PTRDIFF_MIN;

    const std::ptrdiff_t* Find(const std::type_info* type) const
    {
        if (_slots.empty())
        {
            return nullptr;
        }
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (_slots.size() - 1))
        {
            const SSlot& slot = _slots[i];
            if (slot.Type == type)
            {
                return &slot.Offset;
            }
            if (!slot.Type)
            {
                return nullptr;
            }
        }
    }

    void Add(const std::type_info* type, std::ptrdiff_t offset)
    {
        if ((_used + 1) * 2 > _slots.size())
        {
            Grow();
        }
        std::size_t i = SlotOf(type);
        while (_slots[i].Type)
        {
            i = (i + 1) & (_slots.size() - 1);
        }
        _slots[i] = {type, offset};
        ++_used;
    }

private:
    struct SSlot
    {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Offset = 0;
    };

    std::size_t SlotOf(const std::type_info* type) const
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 40) & (_slots.size() - 1);
    }

    void Grow()
    {
        std::vector<SSlot> old = std::move(_slots);
        _slots.assign(old.empty() ? 16 : old.size() * 2, SSlot{});
        _used = 0;
        for (const SSlot& slot : old)
        {
            if (slot.Type)
            {
                Add(slot.Type, slot.Offset);
            }
        }
    }

    std::vector<SSlot> _slots;
    std::size_t _used = 0;
};

} // namespace Detail

/// dynamic_cast<To*>(from), remembered for each class of object met (on each thread), so that asking the same class
/// again costs a lookup instead of a walk of the class's bases: what finding components and listeners by interface
/// does many times a frame. A cast to a final class is left to the compiler, which compares the object's class alone.
template <class To, class From>
To* CachedCast(From* from)
{
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_final_v<To>)
    {
        return dynamic_cast<To*>(from);
    }
    else
    {
        if (!from)
        {
            return nullptr;
        }
        using CByte = std::conditional_t<std::is_const_v<From>, const char, char>;
        thread_local Detail::CCastCache cache;
        const std::type_info* type = &typeid(*from);
        if (const std::ptrdiff_t* offset = cache.Find(type))
        {
            return *offset == Detail::CCastCache::NoTarget ? nullptr : reinterpret_cast<To*>(reinterpret_cast<CByte*>(from) + *offset);
        }
        To* to = dynamic_cast<To*>(from);
        cache.Add(type, to ? reinterpret_cast<CByte*>(to) - reinterpret_cast<CByte*>(from) : Detail::CCastCache::NoTarget);
        return to;
    }
}

} // namespace Platform
