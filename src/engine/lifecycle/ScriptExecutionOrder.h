#pragma once

#include "platform/content/Fields.h"

#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

/// Where a class's per-frame callbacks are meant to run among the others'. Nothing reads it while the game runs;
/// a class states it as `static constexpr CScriptExecutionModifiedOrder ExecutionOrder{-25000};`.
struct CScriptExecutionModifiedOrder
{
    int Order = 0;
};

} // namespace OrvaneEngine

namespace OrvaneEngine::OrvaneFramework
{

/// One authored line of the order table: a component class by its registered name, and its order.
struct SScriptOrder
{
    std::string _type;
    int _order = 0;

    AUTHORED_FIELDS(SScriptOrder, _type, _order)
};

/// The project's script order: an integer per component class, 0 for a class that is not listed.
/// Lower orders are initialised first. The table is authored as lines and built when the framework starts.
class CScriptExecutionOrder
{
public:
    int GetScriptOrder(const std::type_info& type) const;
    void SetScriptOrder(const std::type_info& type, int order);
    template <class T>
    void SetScriptOrder(int order)
    {
        SetScriptOrder(typeid(T), order);
    }
    void AddAuthored(std::string typeName, int order) { _orderedTypes.push_back({std::move(typeName), order}); }
    bool IsEmpty() const { return _orderedTypes.empty() && _orderByType.empty(); }
    /// Adds the authored lines to the table; a name that no registered component class has throws CContentError.
    void BuildTable();

private:
    std::vector<SScriptOrder> _orderedTypes;
    std::unordered_map<std::type_index, int> _orderByType;

    AUTHORED_FIELDS(CScriptExecutionOrder, _orderedTypes)
};

/// Orders two objects by the script order of their own classes.
class CScriptOrderComparer
{
public:
    explicit CScriptOrderComparer(const CScriptExecutionOrder& scriptOrder) : _scriptOrder(&scriptOrder) {}

    /// Negative when a's order is lower, positive when it is higher, 0 when they are equal.
    template <class T>
    int Compare(const T& a, const T& b) const
    {
        int orderA = _scriptOrder->GetScriptOrder(typeid(a));
        int orderB = _scriptOrder->GetScriptOrder(typeid(b));
        return orderA < orderB ? -1 : (orderA > orderB ? 1 : 0);
    }

private:
    const CScriptExecutionOrder* _scriptOrder;
};

} // namespace OrvaneEngine::OrvaneFramework
