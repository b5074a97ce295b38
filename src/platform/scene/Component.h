#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/di/Injectable.h"

namespace Platform
{

class CObject;
class CTransform;
class CScene;

/// A behaviour attached to a scene object. The object owns it; everyone else holds a CRef.
/// Callbacks, in the order they come: Awake (the first time its object is active in the hierarchy), OnEnable,
/// Start (before its first Update), Update and LateUpdate each frame, OnDisable, OnDestroy.
class CComponent : public CLifetimeOwner, public virtual CInjectable
{
public:
    CComponent() = default;
    ~CComponent() override = default;

    CObject& Object() const { return *_object; }
    CTransform& Transform() const;
    CScene& Scene() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class CObject;
    friend class CScene;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunUpdate() { Update(); }
    void RunLateUpdate() { LateUpdate(); }

    CObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _destroyed = false;
    bool _listed = false;
};

} // namespace Platform
