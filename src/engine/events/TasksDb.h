#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace OrvaneEngine
{

/// The four kinds of request handler; a request type may have one of each on one bus.
enum class ERequestKind
{
    OneWay,
    WithResponse,
    Async,
    AsyncWithResponse,
};

/// A registered handler, typed away: the request arrives as a pointer to an object of the exact request type,
/// a response leaves as a std::any that is empty for "no response".
struct SRequestHandler
{
    ERequestKind Kind = ERequestKind::OneWay;
    std::function<void(const void*)> OneWay;
    std::function<std::any(const void*)> WithResponse;
    std::function<Platform::CTask<>(const void*, Platform::CCancellationToken)> Async;
    std::function<Platform::CTask<std::any>(const void*, Platform::CCancellationToken)> AsyncWithResponse;
};

/// The request handlers of one bus, one table per kind, keyed by the exact request type.
/// A handler registered with an owner leaves its table when the owner ends.
class CTasksDb final
{
public:
    CTasksDb() = default;
    CTasksDb(const CTasksDb&) = delete;
    CTasksDb& operator=(const CTasksDb&) = delete;

    /// Throws "Command already exists in the database." when the kind's table holds the type; the first stays.
    void Add(std::type_index type, SRequestHandler handler, const Platform::CLifetimeOwner* owner);
    /// Whether any of the four tables holds the type.
    bool CommandDefined(std::type_index type) const;

    /// Each looks in the table of its own kind only and throws "Command not found in the database." when the
    /// type is not there (the asynchronous ones fail their task instead).
    void ProcessCommand(std::type_index type, const void* request);
    std::any ProcessCommandWithResponse(std::type_index type, const void* request);
    Platform::CTask<> ProcessAsyncCommand(std::type_index type, const void* request, Platform::CCancellationToken token);
    Platform::CTask<std::any> ProcessAsyncCommandWithResponse(std::type_index type, const void* request,
                                                              Platform::CCancellationToken token);

    /// Removes the type from the first table that holds it, in the order of the kinds, and stops there.
    void ClearCommand(std::type_index type);
    void Clear();

private:
    struct SEntry
    {
        SRequestHandler Handler;
        std::uint64_t Id = 0;
        Platform::CLifetimeLink OwnerLink;
    };
    using CTable = std::unordered_map<std::type_index, std::shared_ptr<SEntry>>;

    std::shared_ptr<SEntry> Find(ERequestKind kind, std::type_index type) const;
    void RemoveOwned(ERequestKind kind, std::type_index type, std::uint64_t id);

    std::array<CTable, 4> _tables;
    std::uint64_t _nextId = 1;
};

} // namespace OrvaneEngine
