#pragma once

#include "data/net/WireFormat.h"

#include <cstdint>

namespace ServerData
{

/// The daily free offer: when it was last claimed (server Unix milliseconds) and which of its parts were claimed.
class IFreeOfferData
{
public:
    virtual ~IFreeOfferData() = default;
    virtual std::int64_t LastClaimTime() const = 0;
    virtual bool ClaimedFree() const = 0;
    /// The part paid by watching an ad.
    virtual bool ClaimedVideo() const = 0;
};

/// The free offer's claim values behind IFreeOfferData, which the server's record and the saved player both keep.
class CFreeOfferValues : public IFreeOfferData
{
public:
    CFreeOfferValues() = default;
    CFreeOfferValues(std::int64_t lastClaimTime, bool claimedFree, bool claimedVideo)
        : _lastClaimTime(lastClaimTime), _claimedFree(claimedFree), _claimedVideo(claimedVideo)
    {
    }

    std::int64_t LastClaimTime() const override { return _lastClaimTime; }
    bool ClaimedFree() const override { return _claimedFree; }
    bool ClaimedVideo() const override { return _claimedVideo; }

protected:
    std::int64_t _lastClaimTime = 0;
    bool _claimedFree = false;
    bool _claimedVideo = false;
};

class CFreeOfferDto final : public CFreeOfferValues
{
public:
    using CFreeOfferValues::CFreeOfferValues;

private:
    WIRE_FIELDS(CFreeOfferDto, _lastClaimTime, _claimedFree, _claimedVideo)
};

/// The ad tray offer: when it was last claimed (server Unix milliseconds) and whether it was claimed by an ad.
class IAdTrayOfferData
{
public:
    virtual ~IAdTrayOfferData() = default;
    virtual std::int64_t LastClaimTime() const = 0;
    virtual bool ClaimedVideo() const = 0;
};

/// The ad tray offer's claim values behind IAdTrayOfferData, which the server's record and the saved player both keep.
class CAdTrayOfferValues : public IAdTrayOfferData
{
public:
    CAdTrayOfferValues() = default;
    CAdTrayOfferValues(std::int64_t lastClaimTime, bool claimedVideo) : _lastClaimTime(lastClaimTime), _claimedVideo(claimedVideo) {}

    std::int64_t LastClaimTime() const override { return _lastClaimTime; }
    bool ClaimedVideo() const override { return _claimedVideo; }

protected:
    std::int64_t _lastClaimTime = 0;
    bool _claimedVideo = false;
};

class CAdTrayOfferDto final : public CAdTrayOfferValues
{
public:
    using CAdTrayOfferValues::CAdTrayOfferValues;

private:
    WIRE_FIELDS(CAdTrayOfferDto, _lastClaimTime, _claimedVideo)
};

} // namespace ServerData
