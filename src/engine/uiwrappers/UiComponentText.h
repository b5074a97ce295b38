#pragma once

#include "platform/ui/text/UiText.h"
#include "engine/uiwrappers/UiComponentGraphics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class INumberFormatter;
class IOrvaneTimeSpanProvider;
class IUiTextChangeListener;

/// The last value a text wrapper wrote, in each of the forms its setters compare.
struct STextValue
{
    std::string StringVal;
    std::int32_t IntVal = 0;
    float FloatVal = 0;
    std::int64_t LongVal = 0;
};

/// A wrapped text: strings, numbers and times are formatted and the text rebuilt only when the value changes.
class CUiComponentText final : public CUiComponentGraphics<Platform::CUiText>
{
public:
    void Construct() override;
    /// False hides the text but keeps the value; true shows the value again.
    void SetActive(bool state) override;

    /// The value shown, or the empty text when none is.
    const std::string& Text() const;
    /// Writes the text; the absent text empties the field. False when nothing changed.
    bool SetValue(const std::optional<std::string>& value);
    bool SetValue(const char* value) { return SetValue(value ? std::optional<std::string>(value) : std::nullopt); }
    bool SetValue(const std::string& value) { return SetValue(std::optional<std::string>(value)); }
    bool SetValue(int value);
    void SetValue(float value, const INumberFormatter* format);
    bool SetTime(std::int64_t seconds, const IOrvaneTimeSpanProvider& format);
    bool SetTime(const std::string& textAtStart, std::int64_t seconds, const IOrvaneTimeSpanProvider& format);
    /// The time with its digits in fixed-width cells, so a running clock does not jiggle.
    bool SetTimeWithMonoSpace(std::int64_t seconds, const IOrvaneTimeSpanProvider& format);
    /// Forgets the value and empties the field.
    void Clear();

    /// Wraps each run of digits in a monospace tag of the given width.
    static std::string WrapNumbersWithMSpace(const std::string& input, int mSpaceValue);

private:
    void WriteText(const std::string& text);
    bool SameSeconds(std::int64_t seconds) const { return _value && _value->LongVal == seconds; }
    void CacheSeconds(std::string text, std::int64_t seconds);

    std::optional<STextValue> _value;
    const INumberFormatter* _currentFormat = nullptr;
    std::vector<IUiTextChangeListener*> _changeListeners;
};

} // namespace OrvaneEngine
