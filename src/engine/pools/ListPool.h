#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace OrvaneEngine
{

/// Emptied lists kept for reuse, one store per element type for the whole process, so that a busy path
/// (a signal's delivery, an event's invocation) takes its snapshot list without allocating once warm.
/// Taking and giving back are safe from any thread; a list belongs to one user in between.
template <class T>
class CListPool final
{
public:
    CListPool() = delete;

    /// A list from the store, or a new empty one when the store is empty.
    static std::vector<T> Get()
    {
        auto& store = Store();
        std::lock_guard lock(store.Mutex);
        if (store.Lists.empty())
        {
            return {};
        }
        std::vector<T> list = std::move(store.Lists.back());
        store.Lists.pop_back();
        return list;
    }

    /// Empties the list and keeps it, with its capacity, for the next Get.
    static void Return(std::vector<T>&& list)
    {
        list.clear();
        auto& store = Store();
        std::lock_guard lock(store.Mutex);
        store.Lists.push_back(std::move(list));
    }

    /// Borrows a list for one scope and gives it back however the scope ends.
    class CLease final
    {
    public:
        CLease() : _list(Get()) {}
        CLease(const CLease&) = delete;
        CLease& operator=(const CLease&) = delete;
        ~CLease() { Return(std::move(_list)); }

        std::vector<T>& operator*() { return _list; }
        std::vector<T>* operator->() { return &_list; }

    private:
        std::vector<T> _list;
    };

private:
    struct SStore
    {
        std::mutex Mutex;
        std::vector<std::vector<T>> Lists;
    };

    static SStore& Store()
    {
        static SStore store;
        return store;
    }
};

} // namespace OrvaneEngine
