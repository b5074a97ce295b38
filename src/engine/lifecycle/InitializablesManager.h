#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/ScriptExecutionOrder.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{

/// Decides when each initializable is initialised: at once, at the drain of the open project or scene pass,
/// or when the last open template scope closes. Batches are sorted by the script order; equal orders keep
/// their arrival order. An object destroyed while it waits is dropped, never called.
class CInitializablesManager
{
public:
    /// Takes the script order, when one is set, as the order of every later batch.
    void Initialize();
    /// Opens a project or scene pass: initializables wait for its Execute.
    void StartInitializationScope() { _initializationScopeIsRunning = true; }
    /// Hands the object on when it is an IInitializable.
    void Add(const SFrameworkComponentRef& component);
    /// Initializes the waiting batch in script order, then whatever arrives meanwhile in arrival order; closes the pass.
    void Execute();
    void StartTemplateInitializationScope(const void* key);
    void StopTemplateInitializationScope(const void* key);
    void ProcessInitializable(const SFrameworkComponentRef& initializable);
    /// Drains in arrival order, unsorted, and closes the pass.
    void ExecuteUntilAllComponentsAreInitialized();
    void SortInjectables(std::vector<SFrameworkComponentRef>& list) const;

    bool IsInitializationScopeRunning() const { return _initializationScopeIsRunning; }
    CScriptExecutionOrder& ScriptExecutionOrder() { return _scriptExecutionOrder; }

private:
    static void InitializeNow(const SFrameworkComponentRef& initializable);

    CScriptExecutionOrder _scriptExecutionOrder;
    std::unordered_set<const void*> _templateInitializationScopes;
    std::vector<SFrameworkComponentRef> _templateInitializationScopeObjects;
    std::vector<SFrameworkComponentRef> _initializationScopeObjects;
    bool _initializationScopeIsRunning = false;
    mutable std::optional<CScriptOrderComparer> _executionOrderComparer;

    AUTHORED_FIELDS(CInitializablesManager, _scriptExecutionOrder)
};

} // namespace OrvaneEngine::OrvaneFramework
