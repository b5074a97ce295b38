#pragma once

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"

#include <string_view>

namespace OrvaneEngine
{

/// How a singleton is made when the loaded scenes hold none: a copy of the built-in template of that name (an
/// empty object when the name is empty), kept across scene loads when persistent. A class states it as
/// `static constexpr CSingletonAttribute SingletonAttribute{"Name", true};`.
struct CSingletonAttribute
{
    std::string_view Name;
    bool IsPersistent = false;
};

/// A scene component of which the process keeps at most one instance, found in the loaded scenes or made on first
/// use. T is the concrete class. A duplicate that wakes is destroyed; after the application quits, none is made.
template <class T>
class CSingleton : public Platform::CComponent
{
public:
    /// The instance, made when there is none yet; an empty reference, which throws when used, when none can be made.
    static Platform::CRef<T> Instance()
    {
        if (!_instantiated && !_destroyed)
        {
            CreateInstance();
        }
        return _instance;
    }
    static bool IsNull() { return !_instance; }
    static bool Instantiated() { return _instantiated; }
    static bool IsInitialized() { return _isInitialized; }
    static bool Destroyed() { return _destroyed; }
    static void SetDestroyed(bool destroyed) { _destroyed = destroyed; }

    static void CreateInstance()
    {
        if (_destroyed || _instantiated)
        {
            return;
        }
        auto& host = CEngineHost::Current();
        auto existing = FindAll(host.Scenes());
        if (!existing.empty())
        {
            Adopt(existing);
        }
        else if (!Create(host))
        {
            return;
        }
        static_cast<CSingleton&>(*_instance).Init();
        _isInitialized = true;
    }

protected:
    CSingleton() = default;

    virtual void Init() {}
    virtual void OnInstanceCreated() {}

    void Awake() override
    {
        if (_instance && &_instance->Object() != &Object())
        {
            Platform::LogError("{}", Platform::Format("Duplicate singleton {0} found - destroying it!", Platform::TypeName<T>()));
            Object().Destroy();
        }
    }
    /// Any instance of T that goes, a duplicate too, makes the next Instance look again.
    void OnDestroy() override
    {
        _instantiated = false;
        _instance.Reset();
    }
    void OnApplicationQuit() override
    {
        _destroyed = true;
        _instantiated = false;
        _instance.Reset();
    }

private:
    static std::vector<T*> FindAll(Platform::CSceneManager& scenes)
    {
        std::vector<T*> found;
        for (auto* scene : scenes.Scenes())
        {
            for (auto* root : scene->Roots())
            {
                for (auto* component : root->template GetComponentsInChildren<T>(true))
                {
                    found.push_back(component);
                }
            }
        }
        return found;
    }

    static void Adopt(const std::vector<T*>& existing)
    {
        T* first = existing.front();
        if (existing.size() > 1)
        {
            Platform::LogWarning("{}",
                                 Platform::Format("There is more than one instance of Singleton of type \"{0}\". Keeping the first one. "
                                                  "Destroying the others.",
                                                  Platform::TypeName<T>()));
            for (std::size_t i = 1; i < existing.size(); ++i)
            {
                // A second one on the kept object's own object goes alone, so that the kept one stays.
                if (&existing[i]->Object() == &first->Object())
                {
                    first->Object().DestroyComponent(*existing[i]);
                }
                else
                {
                    existing[i]->Object().Destroy();
                }
            }
        }
        _instance = first;
        first->Object().SetActive(true);
        static_cast<CSingleton&>(*first).OnInstanceCreated();
        _instantiated = true;
        _destroyed = false;
    }

    /// Makes the instance from the class's attribute; false when its template is missing.
    static bool Create(CEngineHost& host)
    {
        CSingletonAttribute attribute;
        if constexpr (requires { T::SingletonAttribute; })
        {
            attribute = T::SingletonAttribute;
        }
        _destroyed = false;
        Platform::CObject* object = nullptr;
        if (attribute.Name.empty())
        {
            object = &host.ActiveScene().CreateObject(Platform::TypeName<T>());
        }
        else if (const auto* stored = host.Resources().FindTemplate(attribute.Name))
        {
            object = &Platform::CloneObject(*stored, nullptr, host.ActiveScene());
        }
        else
        {
            Platform::LogError("{}", Platform::Format("No template at path {0}", attribute.Name));
            return false;
        }
        if (!_instance)
        {
            T* own = object->GetComponent<T>();
            _instance = own ? own : &object->AddComponent<T>();
        }
        _instantiated = true;
        static_cast<CSingleton&>(*_instance).OnInstanceCreated();
        if (attribute.IsPersistent)
        {
            host.Scenes().KeepAcrossLoads(_instance->Object());
        }
        return true;
    }

    static inline Platform::CRef<T> _instance;
    static inline bool _instantiated = false;
    static inline bool _isInitialized = false;
    static inline bool _destroyed = false;
};

} // namespace OrvaneEngine
