/*
 * Queues initializables and calls Initialize on them when the scope they arrived in ends. An open
 * template scope outranks an open pass, and with neither open the call happens at once. Closing
 * the last template scope sends its queue through the same choice again, so those objects may then
 * wait for the pass.
 */
#include "engine/lifecycle/InitializablesManager.h"

#include "platform/core/Sort.h"

#include <algorithm>

namespace OrvaneEngine::OrvaneFramework
{

void CInitializablesManager::Initialize()
{
    _scriptExecutionOrder.BuildTable();
    if (!_scriptExecutionOrder.IsEmpty())
    {
        _executionOrderComparer.emplace(_scriptExecutionOrder);
    }
}

void CInitializablesManager::Add(const SFrameworkComponentRef& component)
{
    if (component.As<IInitializable>())
    {
        ProcessInitializable(component);
    }
}

void CInitializablesManager::ProcessInitializable(const SFrameworkComponentRef& initializable)
{
    if (!_templateInitializationScopes.empty())
    {
        _templateInitializationScopeObjects.push_back(initializable);
    }
    else if (_initializationScopeIsRunning)
    {
        _initializationScopeObjects.push_back(initializable);
    }
    else
    {
        InitializeNow(initializable);
    }
}

// Checks life at the last moment, since an earlier Initialize in the batch may have destroyed this
// object. The cast is not checked: Add passes on only IInitializable objects, and a direct caller
// of ProcessInitializable must do the same.
void CInitializablesManager::InitializeNow(const SFrameworkComponentRef& initializable)
{
    if (initializable.IsAlive())
    {
        initializable.As<IInitializable>()->Initialize();
    }
}

// The pass stays open until the end, so objects added by a running Initialize are queued, not
// called in the middle of another one. With A and B waiting in that order and A adding C, the
// calls run A, B, C.
void CInitializablesManager::Execute()
{
    auto batch = std::move(_initializationScopeObjects);
    _initializationScopeObjects.clear();
    SortInjectables(batch);
    for (const auto& initializable : batch)
    {
        InitializeNow(initializable);
    }
    // Whatever the batch brought in joins this drain, in arrival order.
    while (!_initializationScopeObjects.empty())
    {
        // Copied out before the erase, because Initialize may add to this vector and move its
        // elements.
        auto first = _initializationScopeObjects.front();
        _initializationScopeObjects.erase(_initializationScopeObjects.begin());
        InitializeNow(first);
    }
    _initializationScopeIsRunning = false;
}

void CInitializablesManager::ExecuteUntilAllComponentsAreInitialized()
{
    while (!_initializationScopeObjects.empty())
    {
        auto batch = std::move(_initializationScopeObjects);
        _initializationScopeObjects.clear();
        for (const auto& initializable : batch)
        {
            InitializeNow(initializable);
        }
    }
    _initializationScopeIsRunning = false;
}

void CInitializablesManager::StartTemplateInitializationScope(const void* key)
{
    _templateInitializationScopes.insert(key);
}

void CInitializablesManager::StopTemplateInitializationScope(const void* key)
{
    // With scopes X and Y open, closing X only removes its key; the queue is released when Y
    // closes too.
    _templateInitializationScopes.erase(key);
    if (!_templateInitializationScopes.empty())
    {
        return;
    }
    auto waiting = std::move(_templateInitializationScopeObjects);
    _templateInitializationScopeObjects.clear();
    SortInjectables(waiting);
    for (const auto& initializable : waiting)
    {
        ProcessInitializable(initializable);
    }
}

void CInitializablesManager::SortInjectables(std::vector<SFrameworkComponentRef>& list) const
{
    // Objects destroyed while they waited are dropped before their class is looked at.
    std::erase_if(list, [](const SFrameworkComponentRef& entry) { return !entry.IsAlive(); });
    // The table may gain lines after the framework started (the game sets its own order in code).
    if (_scriptExecutionOrder.IsEmpty())
    {
        return;
    }
    if (!_executionOrderComparer)
    {
        _executionOrderComparer.emplace(_scriptExecutionOrder);
    }
    // Stable, so that equal orders keep their arrival order and runs repeat exactly.
    Platform::StableSort(list, [this](const SFrameworkComponentRef& a, const SFrameworkComponentRef& b)
                         { return _executionOrderComparer->Compare(*a.Component, *b.Component) < 0; });
}

} // namespace OrvaneEngine::OrvaneFramework
