#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Component.h"

#include <stdexcept>

namespace OrvaneEngine
{

/// An authored reference to a scene component that must implement an interface, so that a field can name an
/// interface while the content refers to a component. It tests empty once the component is destroyed.
template <class TInterface, class TObject = Platform::CComponent>
class InterfaceReference
{
public:
    InterfaceReference() = default;
    explicit InterfaceReference(TObject* target) : _underlyingValue(target) {}
    /// Stores the value when it is a TObject; otherwise stays empty.
    explicit InterfaceReference(TInterface* value) : _underlyingValue(dynamic_cast<TObject*>(value)) {}

    /// Null when unset or destroyed; throws std::logic_error "{0} needs to implement interface {1}" when the stored
    /// object does not implement it.
    TInterface* Value() const
    {
        TObject* target = _underlyingValue.Get();
        if (target == nullptr)
        {
            return nullptr;
        }
        if (auto* value = dynamic_cast<TInterface*>(target))
        {
            return value;
        }
        throw std::logic_error(Platform::Format("{0} needs to implement interface {1}", Platform::TypeName(typeid(*target)), "TInterface"));
    }

    /// Null clears; a value that is not a TObject throws std::invalid_argument "{0} needs to be of type {1}".
    void SetValue(TInterface* value)
    {
        if (value == nullptr)
        {
            _underlyingValue.Reset();
            return;
        }
        auto* target = dynamic_cast<TObject*>(value);
        if (target == nullptr)
        {
            throw std::invalid_argument(
                Platform::Format("{0} needs to be of type {1}", Platform::TypeName(typeid(*value)), Platform::TypeName<TObject>()));
        }
        _underlyingValue = Platform::CRef<TObject>(target);
    }

    /// The raw stored reference, without checks.
    const Platform::CRef<TObject>& UnderlyingValue() const { return _underlyingValue; }
    void SetUnderlyingValue(Platform::CRef<TObject> value) { _underlyingValue = std::move(value); }

    bool HasValue() const { return static_cast<bool>(_underlyingValue); }

    operator TInterface*() const { return Value(); }

private:
    Platform::CRef<TObject> _underlyingValue;
};

} // namespace OrvaneEngine

namespace Platform
{

/// Authored as the reference it wraps; a component that does not implement the interface is a content error. It may
/// stay unset.
template <class TInterface, class TObject>
struct SFieldTraits<OrvaneEngine::InterfaceReference<TInterface, TObject>>
{
    using CField = OrvaneEngine::InterfaceReference<TInterface, TObject>;

    static void Read(CField& field, const CJson& value, CFieldContext& context)
    {
        CRef<TObject> ref;
        SFieldTraits<CRef<TObject>>::Read(ref, value, context);
        if (ref && dynamic_cast<TInterface*>(ref.Get()) == nullptr)
        {
            throw CContentError(context.Where + ": " + TypeName(typeid(*ref.Get())) + " needs to implement interface " +
                                TypeName<TInterface>());
        }
        field.SetUnderlyingValue(ref);
    }
    static CJson Write(const CField& field) { return SFieldTraits<CRef<TObject>>::Write(field.UnderlyingValue()); }
    static void Copy(CField& to, const CField& from, CFieldContext& context)
    {
        CRef<TObject> ref;
        SFieldTraits<CRef<TObject>>::Copy(ref, from.UnderlyingValue(), context);
        to.SetUnderlyingValue(ref);
    }
};

} // namespace Platform
