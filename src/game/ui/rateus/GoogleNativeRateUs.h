#pragma once

namespace Morvik
{

/// The phone's own rating prompt.
class INativeRateUs
{
public:
    virtual ~INativeRateUs() = default;
    virtual void RequestReview() = 0;
};

/// The phone store's rating prompt.
// PENDING: the store's prompt does not exist on this machine; it is to come with the rating feature.
class CGoogleNativeRateUs final : public INativeRateUs
{
public:
    void RequestReview() override {}
};

} // namespace Morvik
