#pragma once

#include <algorithm>
#include <vector>

namespace Platform
{

/// The enabled components of one drawing kind (renderers, cameras, lights), in the order they were enabled.
/// Components add themselves on enable and leave on disable or destruction, so the renderer walks these lists
/// instead of every scene's tree.
template <class T>
class CEnabledComponents final
{
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T& item) { Items().push_back(&item); }
    static void Remove(T& item) { std::erase(Items(), &item); }

private:
    static std::vector<T*>& Items()
    {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace Platform
