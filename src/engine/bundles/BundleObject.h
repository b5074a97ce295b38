#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Object.h"
#include "engine/bundles/BundleAsset.h"

#include <string>
#include <type_traits>
#include <variant>

namespace OrvaneEngine
{

/// Something a bundle yields or the item cache keeps: a template object, a component of one, or an asset. It holds
/// it weakly, so it tests false once its target is unloaded.
class CBundleObject final
{
public:
    CBundleObject() = default;
    explicit CBundleObject(Platform::CObject& object) : _value(Platform::CRef<Platform::CObject>(object)) {}
    explicit CBundleObject(Platform::CComponent& component) : _value(Platform::CRef<Platform::CComponent>(component)) {}
    explicit CBundleObject(CBundleAsset& asset) : _value(Platform::CRef<CBundleAsset>(asset)) {}

    /// True while the target lives.
    explicit operator bool() const
    {
        return std::visit(
            [](const auto& ref)
            {
                if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, std::monostate>)
                {
                    return false;
                }
                else
                {
                    return static_cast<bool>(ref);
                }
            },
            _value);
    }

    Platform::CObject* Object() const { return Get<Platform::CObject>(); }
    Platform::CComponent* Component() const { return Get<Platform::CComponent>(); }
    CBundleAsset* Asset() const { return Get<CBundleAsset>(); }

    /// The target as a T, or null when it is not one (or no longer lives).
    template <class T>
    T* As() const
    {
        if constexpr (std::is_same_v<T, Platform::CObject>)
        {
            return Object();
        }
        else
        {
            if (auto* component = Component())
            {
                return dynamic_cast<T*>(component);
            }
            if (auto* asset = Asset())
            {
                return dynamic_cast<T*>(asset);
            }
            return nullptr;
        }
    }

    template <class T>
    Platform::CRef<T> AsRef() const
    {
        return Platform::CRef<T>(As<T>());
    }

    /// What a loaded object gives for a T: itself when it is a T; for a template object, its component T;
    /// otherwise nothing.
    template <class T>
    static CBundleObject ResultFor(const CBundleObject& loaded)
    {
        if (loaded.As<T>())
        {
            return loaded;
        }
        if constexpr (!std::is_same_v<T, Platform::CObject>)
        {
            if (auto* object = loaded.Object())
            {
                if (auto* component = object->GetComponent<T>())
                {
                    return CBundleObject(Platform::Cast<Platform::CComponent>(*component));
                }
            }
        }
        return {};
    }

    /// Whether two handles name the same target.
    bool SameTarget(const CBundleObject& other) const { return _value.index() == other._value.index() && RawTarget() == other.RawTarget(); }

private:
    template <class T>
    T* Get() const
    {
        auto* ref = std::get_if<Platform::CRef<T>>(&_value);
        return ref ? ref->Get() : nullptr;
    }
    const void* RawTarget() const;

    std::variant<std::monostate, Platform::CRef<Platform::CObject>, Platform::CRef<Platform::CComponent>, Platform::CRef<CBundleAsset>>
        _value;
};

/// The class an item load asks for, as the type-erased loading code needs it.
struct SBundleItemType
{
    /// The class's own name without its namespaces, for messages.
    std::string Name;
    /// A missing sprite is only logged by the synchronous load; every other missing asset is an error.
    bool IsSprite = false;
    bool (*IsA)(const CBundleObject&) = nullptr;
    CBundleObject (*ResultFor)(const CBundleObject&) = nullptr;

    template <class T>
    static SBundleItemType Of()
    {
        return {ShortName(Platform::TypeName<T>()), std::is_same_v<T, CSpriteAsset>,
                [](const CBundleObject& object) { return object.As<T>() != nullptr; }, &CBundleObject::ResultFor<T>};
    }
    static std::string ShortName(const std::string& typeName);
};

} // namespace OrvaneEngine
