#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/binding/BaseBinder.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <cstdint>

namespace OrvaneEngine
{

/// Writes a bound number of seconds into a text as hours, minutes and seconds.
class CBinderLongToTime : public CBaseBinder<std::int64_t>
{
public:
    void SetValue(std::int64_t value) override;

private:
    Platform::COptionalRef<CUiComponentText> _text;

    AUTHORED_FIELDS_EXTEND(CBinderLongToTime, CBaseBinder<std::int64_t>, _text)
};

} // namespace OrvaneEngine
