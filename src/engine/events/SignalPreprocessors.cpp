/*
 * Keeps the filters of a bus, some under one signal type and some global, and asks them whether a
 * signal may pass. Each registration gets an id from one shared counter and a link to the filter's
 * owner, if it has a live one, so that the owner's end removes it. The type's own filters are
 * asked first, then the global ones, and the first refusal ends the check.
 */
#include "engine/events/SignalPreprocessors.h"

#include <algorithm>

namespace OrvaneEngine
{

// The callback holds this table's address, so the table must not move while links exist. Without a
// live owner the link is empty, and the entry stays until it is removed or cleared by hand.
Platform::CLifetimeLink CSignalPreprocessors::LinkToOwner(const Platform::CLifetimeOwner* owner, std::uint64_t id)
{
    if (!owner || !owner->IsAlive())
    {
        return {};
    }
    return Platform::CLifetimeLink(owner->Lifetime(), [this, id] { RemoveById(id); });
}

void CSignalPreprocessors::AddGlobal(ISignalPreprocessor<>& preprocessor)
{
    std::uint64_t id = _nextId++;
    auto* owner = dynamic_cast<const Platform::CLifetimeOwner*>(&preprocessor);
    _global.push_back(SGlobal{&preprocessor, id, LinkToOwner(owner, id)});
}

void CSignalPreprocessors::RemoveGlobal(ISignalPreprocessor<>& preprocessor)
{
    // Only the first match goes, so a filter added twice needs two removals.
    auto found = std::find_if(_global.begin(), _global.end(), [&](const SGlobal& entry) { return entry.Preprocessor == &preprocessor; });
    if (found != _global.end())
    {
        _global.erase(found);
    }
}

void CSignalPreprocessors::AddSingle(std::type_index type, IBaseSignalPreprocessor& preprocessor, CAsk ask)
{
    std::uint64_t id = _nextId++;
    auto* owner = dynamic_cast<const Platform::CLifetimeOwner*>(&preprocessor);
    _single[type].push_back(SSingle{&preprocessor, ask, id, LinkToOwner(owner, id)});
}

void CSignalPreprocessors::RemoveSingle(std::type_index type, IBaseSignalPreprocessor& preprocessor)
{
    auto list = _single.find(type);
    if (list == _single.end())
    {
        return;
    }
    auto& entries = list->second;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const SSingle& entry) { return entry.Preprocessor == &preprocessor; });
    if (found != entries.end())
    {
        entries.erase(found);
    }
}

// Ids are unique across both tables, so at most one registration is dropped, even when the same
// filter was added several times.
void CSignalPreprocessors::RemoveById(std::uint64_t id)
{
    std::erase_if(_global, [id](const SGlobal& entry) { return entry.Id == id; });
    for (auto& [type, entries] : _single)
    {
        std::erase_if(entries, [id](const SSingle& entry) { return entry.Id == id; });
    }
}

bool CSignalPreprocessors::IsSignalValid(std::type_index type, const IEventBusSignal& signal)
{
    // Counts are read once and lists afresh at each step: a filter may add or remove filters while it is asked.
    if (auto list = _single.find(type); list != _single.end())
    {
        // If two filters are present and the first adds a third, the count stays 2 and the new one
        // is first asked for the next signal.
        const std::size_t count = list->second.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            list = _single.find(type);
            if (list == _single.end() || i >= list->second.size())
            {
                break;
            }
            // Both values are copied out before the call, because a filter that adds another may
            // reallocate the list and leave references into it dangling.
            auto* preprocessor = list->second[i].Preprocessor;
            auto ask = list->second[i].Ask;
            if (!ask(*preprocessor, signal))
            {
                return false;
            }
        }
    }
    const std::size_t count = _global.size();
    for (std::size_t i = 0; i < count && i < _global.size(); ++i)
    {
        if (!_global[i].Preprocessor->IsSignalValid(signal))
        {
            return false;
        }
    }
    return true;
}

void CSignalPreprocessors::ClearSingle()
{
    // The entries and their links are destroyed when the local goes out of scope, after the member
    // is already empty.
    auto single = std::move(_single);
    _single.clear();
}

void CSignalPreprocessors::ClearGlobal()
{
    auto global = std::move(_global);
    _global.clear();
}

} // namespace OrvaneEngine
