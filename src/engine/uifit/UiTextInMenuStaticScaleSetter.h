/*
 * Maps four menu events onto two writes of the text's static-scale flag: a start event drops it,
 * an end event restores it. The value restored is _defaultValue, which is authored or, if left
 * unset, read from the text in Initialize. Construct fills the references, so it has to run before
 * Initialize and before menu events arrive.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{

class IMenu;

/// Lets a text in a menu follow the menu's scale animations: its static-scale flag is off while the menu opens
/// and closes, and back to the text's own value once the menu stands.
class CUiTextInMenuStaticScaleSetter final : public Platform::CComponent,
                                             public IMenuOpenStart,
                                             public IMenuOpenEnd,
                                             public IMenuCloseStart,
                                             public IMenuCloseEnd,
                                             public OrvaneFramework::IConstructable,
                                             public OrvaneFramework::IInitializable
{
public:
    // A plain bool could not tell an authored false from no choice at all; only Unset makes
    // Initialize read the value from the text.
    enum class ESerializableNullableBool
    {
        Unset = 0,
        False = 1,
        True = 2,
    };

    void OnMenuOpenStart() override { Drop(); }
    void OnMenuOpenEnd() override { Restore(); }
    void OnMenuCloseStart() override { Drop(); }
    void OnMenuCloseEnd() override { Restore(); }
    void Construct() override;
    void Initialize() override;

protected:
    void OnEnable() override;

private:
    void Drop() { Write(false); }
    // Unset counts as false here, so Initialize has to settle the value before the first restore.
    void Restore() { Write(_defaultValue == ESerializableNullableBool::True); }
    void Write(bool isStatic);
    bool MenuAnimates() const;

    ESerializableNullableBool _defaultValue = ESerializableNullableBool::Unset;
    Platform::CRef<CUiComponentText> _text;
    Platform::CRef<IMenu> _parentMenu;
    // The same object as _parentMenu, seen as a component; both must be set before the menu is
    // asked for its state.
    Platform::CRef<Platform::CComponent> _parentMenuComponent;

    AUTHORED_FIELDS(CUiTextInMenuStaticScaleSetter, _defaultValue)
};
ENUM_NAMES(CUiTextInMenuStaticScaleSetter::ESerializableNullableBool, Unset, False, True)

} // namespace OrvaneEngine
