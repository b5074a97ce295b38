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
    /// Whether a class has an Update of its own, or a LateUpdate: the scene calls only those that do, as most
    /// components have neither. One it may not name (a protected override) counts as its own.
    template <class T>
    static constexpr bool HasOwnUpdate()
    {
        if constexpr (requires { &T::Update; })
        {
            return !std::is_same_v<decltype(&T::Update), void (CComponent::*)()>;
        }
        return true;
    }
    template <class T>
    static constexpr bool HasOwnLateUpdate()
    {
        if constexpr (requires { &T::LateUpdate; })
        {
            return !std::is_same_v<decltype(&T::LateUpdate), void (CComponent::*)()>;
        }
        return true;
    }

    CObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _destroyed = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

} // namespace Platform
