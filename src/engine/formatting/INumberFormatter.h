#pragma once

#include <string>

namespace OrvaneEngine
{

/// Decorates the text of a number that a text wrapper shows.
class INumberFormatter
{
public:
    virtual ~INumberFormatter() = default;
    virtual std::string Format(const std::string& number) const = 0;
};

/// "x12": an amount.
class CAmountNumberFormatter final : public INumberFormatter
{
public:
    std::string Format(const std::string& number) const override { return "x" + number; }
};

/// "+12": a gain.
class CPlusSignNumberFormatter final : public INumberFormatter
{
public:
    std::string Format(const std::string& number) const override { return "+" + number; }
};

} // namespace OrvaneEngine
