#pragma once

#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/dialogs/DialogData.h"

#include <cstdint>
#include <typeinfo>

namespace OrvaneEngine
{

class IEventBus;

/// A button of the shown dialog asks for the dialog to close.
struct CSignalCloseDialog : IEventBusSignal
{
};

/// The colour of a dialog button, as its layout's sprite sets are numbered from Blue.
enum class EButtonColor : std::int32_t
{
    None = 0,
    Blue = 1,
    Green = 2,
    Red = 3,
};
ENUM_NAMES(EButtonColor, None, Blue, Green, Red)

/// A button block of the dialog menu, made once per data class from its template. Its buttons ask for the dialog
/// to close on the bus and then run the caller's actions.
class CDialogButtonsBase : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Inject(IEventBus& eventBus) { EventBus = &eventBus; }
    /// The data class this layout shows.
    virtual const std::type_info& GetDataType() const = 0;
    virtual void Set(const IDialogButtonsData& data);
    virtual void Unset();
    void Construct() override {}

protected:
    void RequestClose();

    IEventBus* EventBus = nullptr;
};

} // namespace OrvaneEngine
