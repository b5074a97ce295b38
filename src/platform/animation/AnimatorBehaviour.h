#pragma once

#include "platform/content/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

class CAnimator;
struct SAnimatorStateInfo;

/// Code that an animator runs as one of its states is entered, updated each frame, or left; attached to states in
/// the graph by class name. Each animator makes its own instances, so a behaviour may keep fields of its own.
class IAnimatorStateBehaviour
{
public:
    virtual ~IAnimatorStateBehaviour() = default;
    virtual void OnStateEnter(CAnimator& /*animator*/, const SAnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(CAnimator& /*animator*/, const SAnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(CAnimator& /*animator*/, const SAnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// The state's layer began to run (the animator started, or was given a graph).
    virtual void OnStateMachineEnter(CAnimator& /*animator*/, int /*layer*/) {}
};

/// The behaviour classes that graphs may name, with their authored fields.
class CAnimatorBehaviourRegistry final
{
public:
    struct SEntry
    {
        std::string Name;
        std::function<std::unique_ptr<IAnimatorStateBehaviour>()> Create;
        const CFieldList* Fields = nullptr;
        /// The behaviour as its own class, for its fields.
        void* (*Self)(IAnimatorStateBehaviour*) = nullptr;
    };

    template <class T>
    static bool Register(std::string name)
    {
        const CFieldList* fields = nullptr;
        if constexpr (CHasAuthoredFields<T>)
        {
            fields = &T::AuthoredFieldList();
        }
        Add(SEntry{std::move(name), [] { return std::make_unique<T>(); }, fields,
                   [](IAnimatorStateBehaviour* behaviour) -> void* { return dynamic_cast<T*>(behaviour); }});
        return true;
    }

    static const SEntry* Find(std::string_view name);
    /// A new behaviour with its fields read from the authored values; throws CContentError on a bad field.
    static std::unique_ptr<IAnimatorStateBehaviour> Create(const SEntry& entry, const CJson& fields, std::string_view where);

private:
    static void Add(SEntry entry);
};

} // namespace Platform

/// Makes a state behaviour class available to animator graphs by its class name. Put it in the class's source file.
#define REGISTER_ANIMATOR_BEHAVIOUR(Class)                                                                                                 \
    [[maybe_unused]] static const bool MORVIK_CONCAT(g_registeredBehaviour_, __COUNTER__) =                                                \
        ::Platform::CAnimatorBehaviourRegistry::Register<Class>(#Class)
