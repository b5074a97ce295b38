#pragma once

#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/dialogs/DialogData.h"

#include <typeinfo>

namespace OrvaneEngine
{

/// A content block of the dialog menu, made once per data class from its template and shown for every dialog of
/// that class. Set shows it, Unset hides it.
class CDialogContentBase : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    /// The data class this content shows.
    virtual const std::type_info& GetDataType() const = 0;
    virtual void Set(const IDialogContentData& data);
    virtual void MenuOpenEnd() {}
    virtual void MenuCloseStart() {}
    virtual void Unset();
    void Construct() override {}
    /// Questions for the concrete dialog menu.
    virtual bool CanBeClosedByEscape() const = 0;
    virtual bool HasBlur() const { return true; }
};

} // namespace OrvaneEngine
