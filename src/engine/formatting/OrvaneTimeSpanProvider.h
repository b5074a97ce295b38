#pragma once

#include "platform/core/text/EnumNames.h"

#include <array>
#include <string>

namespace OrvaneEngine
{

enum class EOrvaneTimeSpanNumberType
{
    None = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
};
ENUM_NAMES(EOrvaneTimeSpanNumberType, None, Seconds, Minutes, Hours, Days)

class COrvaneTimeSpanProviderMS;
class COrvaneTimeSpanProviderHMS;
class COrvaneTimeSpanProviderDHMS;
class COrvaneTimeSpawnProviderDefault;
class COrvaneTimeSpanProviderAlwaysTwoParts;
class COrvaneTimeSpanProviderDHMSWithLabel;

/// How a span of seconds is written: which units, how many parts at most and at least, and between them what.
class IOrvaneTimeSpanProvider
{
public:
    virtual ~IOrvaneTimeSpanProvider() = default;

    virtual int MaxDisplayParts() const = 0;
    /// Once the seconds are written, zero parts of larger units go in front until there are this many.
    virtual int MinDisplayParts() const = 0;
    virtual std::string Separator() const = 0;
    /// The text of one part; an empty text drops the part.
    virtual std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const = 0;

    /// The shared ready-made formats.
    static const IOrvaneTimeSpanProvider& ProviderMSTwoDecimals();
    static const IOrvaneTimeSpanProvider& ProviderHMSZeroDecimal();
    static const IOrvaneTimeSpanProvider& ProviderHMSOneDecimal();
    static const IOrvaneTimeSpanProvider& ProviderHMSTwoDecimals();
    static const IOrvaneTimeSpanProvider& ProviderDHMSTwoDecimals();
    static const IOrvaneTimeSpanProvider& ProviderDHMSTwoPartsExactly();
    static const IOrvaneTimeSpanProvider& ProviderDefaultTwoParts();
    static const IOrvaneTimeSpanProvider& ProviderAlwaysTwoParts();
    static const IOrvaneTimeSpanProvider& ProviderZeroDecimalsMax3Parts();
};

/// What the formats share: how many parts at most and at least, the separator, and a label per unit, empty until set.
class COrvaneTimeSpanProviderBase : public IOrvaneTimeSpanProvider
{
public:
    int MaxDisplayParts() const override { return _maxDisplayParts; }
    int MinDisplayParts() const override { return _minDisplayParts; }
    std::string Separator() const override { return _separator; }
    void SetLabel(EOrvaneTimeSpanNumberType type, std::string label) { _labels.at(static_cast<std::size_t>(type)) = std::move(label); }
    const std::string& GetLabel(EOrvaneTimeSpanNumberType type) const { return _labels.at(static_cast<std::size_t>(type)); }

protected:
    COrvaneTimeSpanProviderBase(int minDisplayParts, int maxDisplayParts, std::string separator = "")
        : _minDisplayParts(minDisplayParts), _maxDisplayParts(maxDisplayParts), _separator(std::move(separator))
    {
    }
    void SetShortLabels();
    /// The number with a "0" in front when it is 9 or less.
    static std::string Padded(int value);

private:
    int _minDisplayParts;
    int _maxDisplayParts;
    std::string _separator;
    std::array<std::string, 5> _labels;
};

/// "1:05": minutes and padded seconds; hours and days are left out.
class COrvaneTimeSpanProviderMS final : public COrvaneTimeSpanProviderBase
{
public:
    explicit COrvaneTimeSpanProviderMS(int minDisplayParts) : COrvaneTimeSpanProviderBase(minDisplayParts, 2, ":") {}
    std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const override;
};

/// "1:2:05": hours, minutes and padded seconds; days are left out.
class COrvaneTimeSpanProviderHMS final : public COrvaneTimeSpanProviderBase
{
public:
    COrvaneTimeSpanProviderHMS(int minDisplayParts, int maxDisplayParts)
        : COrvaneTimeSpanProviderBase(minDisplayParts, maxDisplayParts, ":")
    {
    }
    std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const override;
};

/// "01:02:03": every unit padded.
class COrvaneTimeSpanProviderDHMS final : public COrvaneTimeSpanProviderBase
{
public:
    COrvaneTimeSpanProviderDHMS(int minDisplayParts, int maxDisplayParts)
        : COrvaneTimeSpanProviderBase(minDisplayParts, maxDisplayParts, ":")
    {
    }
    std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const override;
};

/// "1h 2m": each number with its unit's label.
class COrvaneTimeSpawnProviderDefault : public COrvaneTimeSpanProviderBase
{
public:
    COrvaneTimeSpawnProviderDefault(int maxDisplayParts, int minDisplayParts);
    std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const override;
};

/// "1d 02h": two labelled parts, the last one padded.
class COrvaneTimeSpanProviderAlwaysTwoParts : public COrvaneTimeSpanProviderBase
{
public:
    explicit COrvaneTimeSpanProviderAlwaysTwoParts(int minDisplayParts);
    std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const override;
};

/// "1d 2h": up to three labelled parts, never the last one possible, so never seconds.
class COrvaneTimeSpanProviderDHMSWithLabel : public COrvaneTimeSpanProviderBase
{
public:
    explicit COrvaneTimeSpanProviderDHMSWithLabel(int minDisplayParts);
    std::string ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const override;
};

} // namespace OrvaneEngine
