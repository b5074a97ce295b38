#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/binding/BaseBinder.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{

/// Writes a bound int into a text.
class CBinderIntToText : public CBaseBinder<int>
{
public:
    void SetValue(int value) override;

private:
    Platform::COptionalRef<CUiComponentText> _text;

    AUTHORED_FIELDS_EXTEND(CBinderIntToText, CBaseBinder<int>, _text)
};

} // namespace OrvaneEngine
