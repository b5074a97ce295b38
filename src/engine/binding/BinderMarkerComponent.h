#pragma once

#include "platform/scene/Component.h"
#include "engine/binding/BinderMarker.h"

namespace OrvaneEngine
{

/// A counter badge of a screen: follows one bindable count until its object is destroyed.
class CBinderMarkerComponent : public Platform::CComponent
{
public:
    void BindTo(IBindableValue<int>& bindableValue) { _binder.BindTo(bindableValue); }
    void Unbind(IBindableValue<int>& bindableValue) { _binder.Unbind(&bindableValue); }
    CBinderMarker& Binder() { return _binder; }

protected:
    void OnDestroy() override { _binder.Unbind(); }

private:
    CBinderMarker _binder;

    AUTHORED_FIELDS(CBinderMarkerComponent, _binder)
};

} // namespace OrvaneEngine
