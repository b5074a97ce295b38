/*
 * Stores request handlers in four tables, one per kind, and runs the one that matches a request's
 * type and kind. Each Process method fetches a shared entry through Find and holds it for the
 * whole call, so a handler can be removed while it runs. Because an entry can outlive its place in
 * the table, ClearCommand and Clear drop its owner link explicitly.
 */
#include "engine/events/TasksDb.h"

#include <stdexcept>

namespace OrvaneEngine
{

namespace
{

constexpr const char* CommandExists = "Command already exists in the database.";
constexpr const char* CommandNotFound = "Command not found in the database.";

} // namespace

void CTasksDb::Add(std::type_index type, SRequestHandler handler, const Platform::CLifetimeOwner* owner)
{
    // The kind picks the table, and the Process method of that kind calls the function of the same
    // name, so that function must be set. A duplicate throws even when the new owner has already
    // ended.
    auto& table = _tables[static_cast<std::size_t>(handler.Kind)];
    if (table.contains(type))
    {
        throw std::runtime_error(CommandExists);
    }
    if (owner && !owner->IsAlive())
    {
        return;
    }
    auto entry = std::make_shared<SEntry>();
    ERequestKind kind = handler.Kind;
    entry->Handler = std::move(handler);
    entry->Id = _nextId++;
    if (owner)
    {
        // The id ties the callback to this entry: if entry 5 was replaced by entry 6 for the same
        // type, a callback for 5 removes nothing.
        entry->OwnerLink = Platform::CLifetimeLink(owner->Lifetime(), [this, kind, type, id = entry->Id] { RemoveOwned(kind, type, id); });
    }
    table.emplace(type, std::move(entry));
}

// True does not mean that every Process method will succeed: with only an Async handler for the
// type, ProcessCommand still throws.
bool CTasksDb::CommandDefined(std::type_index type) const
{
    for (const auto& table : _tables)
    {
        if (table.contains(type))
        {
            return true;
        }
    }
    return false;
}

std::shared_ptr<CTasksDb::SEntry> CTasksDb::Find(ERequestKind kind, std::type_index type) const
{
    const auto& table = _tables[static_cast<std::size_t>(kind)];
    auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

void CTasksDb::ProcessCommand(std::type_index type, const void* request)
{
    // The entry is held while it runs: a handler may clear its own type.
    auto entry = Find(ERequestKind::OneWay, type);
    if (!entry)
    {
        throw std::runtime_error(CommandNotFound);
    }
    entry->Handler.OneWay(request);
}

std::any CTasksDb::ProcessCommandWithResponse(std::type_index type, const void* request)
{
    auto entry = Find(ERequestKind::WithResponse, type);
    if (!entry)
    {
        throw std::runtime_error(CommandNotFound);
    }
    return entry->Handler.WithResponse(request);
}

Platform::CTask<> CTasksDb::ProcessAsyncCommand(std::type_index type, const void* request, Platform::CCancellationToken token)
{
    auto entry = Find(ERequestKind::Async, type);
    if (!entry)
    {
        throw std::runtime_error(CommandNotFound);
    }
    // The entry lives in the coroutine frame until the handler's task ends. The request is kept
    // only as a pointer, so the caller must keep the object alive that long.
    co_await entry->Handler.Async(request, token);
}

Platform::CTask<std::any> CTasksDb::ProcessAsyncCommandWithResponse(std::type_index type, const void* request,
                                                                    Platform::CCancellationToken token)
{
    auto entry = Find(ERequestKind::AsyncWithResponse, type);
    if (!entry)
    {
        throw std::runtime_error(CommandNotFound);
    }
    co_return co_await entry->Handler.AsyncWithResponse(request, token);
}

void CTasksDb::ClearCommand(std::type_index type)
{
    // With a OneWay and an Async handler for one type, the first call removes OneWay and the
    // second removes Async.
    for (auto& table : _tables)
    {
        if (auto found = table.find(type); found != table.end())
        {
            auto removed = std::move(found->second);
            table.erase(found);
            removed->OwnerLink.Reset();
            return;
        }
    }
}

void CTasksDb::RemoveOwned(ERequestKind kind, std::type_index type, std::uint64_t id)
{
    auto& table = _tables[static_cast<std::size_t>(kind)];
    if (auto found = table.find(type); found != table.end() && found->second->Id == id)
    {
        auto removed = std::move(found->second);
        table.erase(found);
    }
}

void CTasksDb::Clear()
{
    // The tables are emptied first, so handler destructors that run at the end see no half-cleared
    // state.
    auto tables = std::move(_tables);
    for (auto& table : _tables)
    {
        table.clear();
    }
    for (auto& table : tables)
    {
        for (auto& [type, entry] : table)
        {
            entry->OwnerLink.Reset();
        }
    }
}

} // namespace OrvaneEngine
