/*
 * Draws a value entity by testing its concrete type and filling the icon, amount and time parts to
 * match. Setting a value stores it, activates the object and then redraws; each type's branch also
 * clears the parts it doesn't use, so a reused widget keeps no text from the previous value. The
 * amount and time setters end in Refresh, which switches the layout group on until the end of the
 * frame. Inject, Construct and Initialize must come before the first value, because drawing relies
 * on the translation, the icon part and the saved margins.
 */
#include "game/ui/widgets/entities/UiValueEntityVisual.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/player/User.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

namespace Morvik
{

using namespace Platform;
using namespace ServerData;

REGISTER_COMPONENT(CUiValueEntityVisual);

void CUiValueEntityVisual::Inject(CUser& user, OrvaneEngine::ITranslation& translation)
{
    _user = &user;
    _translation = &translation;
}

void CUiValueEntityVisual::Construct()
{
    // An authored reference wins and the children are searched only without one. Set uses the icon
    // part unchecked, so one of the two has to supply it.
    if (!_entityVisual)
    {
        _entityVisual = Object().GetComponentInChildren<CUiEntityVisual>(true);
    }
}

void CUiValueEntityVisual::Initialize()
{
    // Saved before any setter changes them: SetAmountAsFree zeroes the margins, and the other
    // setters need the authored ones to restore.
    _unitIconMargins = _amount->Component().Margins();
    Refresh();
}

std::string CUiValueEntityVisual::FreeText() const
{
    // A missing translation shows the key itself instead of an empty text.
    return _translation->GetText("Generic.Free").value_or("Generic.Free");
}

void CUiValueEntityVisual::Set(std::shared_ptr<const IValueEntity> value)
{
    _value = std::move(value);
    Object().SetActive(true);
    Set();
}

void CUiValueEntityVisual::Set()
{
    const IValueEntity* value = _value.get();
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(value))
    {
        _entityVisual->Set(consumable->Id(), false);
        SetAmountValue(consumable->Count());
        ResetTimeValue();
    }
    else if (const auto* expirable = dynamic_cast<const CExpirableValueEntity*>(value))
    {
        SetTimeValue(expirable->DurationInMs());
        _entityVisual->Set(expirable->Id(), false);
        ResetAmountValue();
    }
    else if (dynamic_cast<const CFreeValueEntity*>(value))
    {
        _entityVisual->Set(EValueEntity::Free, false);
        SetAmountAsFree();
        ResetTimeValue();
    }
    else if (const auto* tag = dynamic_cast<const CTagValueEntity*>(value))
    {
        _entityVisual->Set(tag->Id(), false);
        ResetAmountValue();
        ResetTimeValue();
    }
    else
    {
        // A null value fails every cast above and lands here as "none". The object is already
        // active by then and keeps whatever it showed before.
        LogError("No setter for type {} in {}", value ? TypeName(typeid(*value)) : std::string("none"), Object().Name());
    }
}

void CUiValueEntityVisual::SetAmountValue(int value)
{
    if (value != 0)
    {
        _amount->SetValue(CValueFormatter::GetValueShort(value));
        _amount->Component().SetMargins(_unitIconMargins);
    }
    else
    {
        _amount->SetValue(FreeText());
    }
    Refresh();
}

void CUiValueEntityVisual::SetAmountAsFree()
{
    _amount->SetValue(FreeText());
    _amount->Component().SetMargins(vec4(0));
    Refresh();
}

void CUiValueEntityVisual::ResetAmountValue()
{
    _amount->SetValue(std::string());
    _amount->Component().SetMargins(_unitIconMargins);
    Refresh();
}

void CUiValueEntityVisual::SetTimeValue(std::int64_t durationInMs)
{
    if (auto* time = _time.Get())
    {
        // Integer division drops the part below a second: 1999 ms becomes 1 s.
        const OrvaneEngine::COrvaneTimeSpawnProviderDefault format(1, 1);
        time->SetTime(durationInMs / 1000, format);
        Refresh();
    }
}

void CUiValueEntityVisual::ResetTimeValue()
{
    if (auto* time = _time.Get())
    {
        time->SetValue(std::string());
        Refresh();
    }
}

void CUiValueEntityVisual::Refresh()
{
    if (_horizontalLayout)
    {
        // Not awaited, so callers return at once. Several refreshes in one frame each start a
        // task, and each of those ends by disabling the layout.
        RunLayoutOnce().Forget();
    }
}

CTask<> CUiValueEntityVisual::RunLayoutOnce()
{
    // The layout runs once per change instead of in every frame.
    _horizontalLayout->SetEnabled(true);
    co_await EndOfFrame();
    // Checked again because the reference may have become empty during the wait.
    if (_horizontalLayout)
    {
        _horizontalLayout->SetEnabled(false);
    }
}

} // namespace Morvik
