/*
 * Guards a component's callbacks with flags, so that Awake and Start run at most once and OnEnable
 * and OnDisable alternate. SetEnabled records the switch at once but calls back only while the
 * object is active in the hierarchy; otherwise the object calls RunEnable when it becomes active.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace Platform
{

CTransform& CComponent::Transform() const
{
    return _object->Transform();
}

CScene& CComponent::Scene() const
{
    return _object->Scene();
}

bool CComponent::IsActiveAndEnabled() const
{
    return _enabled && !_destroyed && _object->ActiveInHierarchy();
}

void CComponent::SetEnabled(bool enabled)
{
    if (_enabled == enabled || _destroyed)
    {
        return;
    }
    _enabled = enabled;
    _object->NoteChanged();
    if (!_object->ActiveInHierarchy())
    {
        return;
    }
    if (enabled)
    {
        RunEnable();
    }
    else
    {
        RunDisable();
    }
}

void CComponent::RunAwake()
{
    if (_awoken || _destroyed)
    {
        return;
    }
    _awoken = true;
    Awake();
}

void CComponent::RunEnable()
{
    if (_enableCalled || _destroyed || !_enabled)
    {
        return;
    }
    // Set before the callback, so an OnEnable that disables its own component still gets the
    // matching OnDisable.
    _enableCalled = true;
    Scene().OnComponentEnabled(*this);
    OnEnable();
}

void CComponent::RunDisable()
{
    // Tests the past OnEnable, not _enabled, which SetEnabled has already cleared by now.
    if (!_enableCalled)
    {
        return;
    }
    _enableCalled = false;
    Scene().OnComponentDisabled();
    OnDisable();
}

void CComponent::RunStart()
{
    if (_started || _destroyed)
    {
        return;
    }
    _started = true;
    Start();
}

} // namespace Platform
