/*
 * Keeps the program's list of registered state behaviour classes and makes instances from it.
 * Entries arrive through the registration macro during static initialisation, lookups compare the
 * exact class name, and creation then fills the authored fields from JSON.
 */
#include "platform/animation/AnimatorBehaviour.h"

#include <vector>

namespace Platform
{

namespace
{

std::vector<CAnimatorBehaviourRegistry::SEntry>& BehaviourEntries()
{
    // Built on first use, so registrations from other source files' static initialisers find it
    // ready whatever order they run in.
    static std::vector<CAnimatorBehaviourRegistry::SEntry> entries;
    return entries;
}

} // namespace

void CAnimatorBehaviourRegistry::Add(SEntry entry)
{
    BehaviourEntries().push_back(std::move(entry));
}

const CAnimatorBehaviourRegistry::SEntry* CAnimatorBehaviourRegistry::Find(std::string_view name)
{
    for (const auto& entry : BehaviourEntries())
    {
        if (entry.Name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}

std::unique_ptr<IAnimatorStateBehaviour> CAnimatorBehaviourRegistry::Create(const SEntry& entry, const CJson& fields,
                                                                            std::string_view where)
{
    auto behaviour = entry.Create();
    if (entry.Fields && !fields.IsNull())
    {
        Detail::CRecordContext context;
        context.Where = std::string(where) + " " + entry.Name;
        entry.Fields->Read(entry.Self(behaviour.get()), fields, context);
    }
    return behaviour;
}

} // namespace Platform
