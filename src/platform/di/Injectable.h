#pragma once

namespace Platform
{

class CContainer;

/// A base for classes whose injection other code hooks into (framework components, scene components).
/// The container hands the hooks this base, from which they test for their own interfaces.
class CInjectable
{
public:
    CInjectable() = default;
    /// A copy is a new object: it has not been injected yet, whatever the original has.
    CInjectable(const CInjectable& other) : _injectAsOwnClass(other._injectAsOwnClass) {}
    CInjectable& operator=(const CInjectable&) { return *this; }
    virtual ~CInjectable() = default;

private:
    friend class CContainer;
    /// Injects the object as its own class. Set where that class is known (adding a component), so that a
    /// container handed only a base, as when a tree is walked, still calls the class's own Inject.
    void (*_injectAsOwnClass)(CContainer&, CInjectable&) = nullptr;
    bool _injected = false;
};

} // namespace Platform
