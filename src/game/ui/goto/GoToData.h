#pragma once

#include <string>

namespace Morvik
{

/// Where a go-to was started from, for analytics.
enum class EGotoDataSource : int
{
    None = 0,
};

/// What a go-to carries: where it came from and what it is for.
class CGoToData
{
public:
    explicit CGoToData(EGotoDataSource source = EGotoDataSource::None) : Source(source) {}
    virtual ~CGoToData() = default;

    virtual std::string GetName() const = 0;
    virtual std::string GetInfo() const = 0;

    EGotoDataSource Source;
};

} // namespace Morvik
