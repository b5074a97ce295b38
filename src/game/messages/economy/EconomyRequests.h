#pragma once

#include "data/values/EAdPlacement.h"
#include "data/values/EValueEntity.h"

#include <memory>
#include <vector>

namespace ServerData
{
enum class EContractId : int;
enum class EContractType : int;
} // namespace ServerData

namespace Tessaro
{
enum class EAdUnit : int;
}

namespace Morvik
{

class CTagOwnedValueEntity;
class IOffer;
using Tessaro::EAdUnit;

/// Show an ad of that kind at that placement; answered with CPlayAdResponse once it has ended.
struct CPlayAdRequest
{
    CPlayAdRequest(ServerData::EAdPlacement placement, EAdUnit unit) : Placement(placement), Unit(unit) {}

    ServerData::EAdPlacement Placement;
    EAdUnit Unit;
};

/// The answer of the ad request.
struct CPlayAdResponse
{
    explicit CPlayAdResponse(bool isSuccess) : IsSuccess(isSuccess) {}

    bool IsSuccess;
};

/// Add headshots of a finished mission to the headshot event.
struct CAddHeadshotManiaHeadshotCountRequest
{
    explicit CAddHeadshotManiaHeadshotCountRequest(int count) : Count(count) {}

    int Count;
};

/// Reload the interstitial ad.
struct CRefreshInterstitialRequest
{
};

/// Skip the ad by spending a skip-it when possible.
struct CTrySkipAdRequest
{
    CTrySkipAdRequest(EAdUnit adUnit, ServerData::EAdPlacement placement) : AdUnit(adUnit), Placement(placement) {}

    EAdUnit AdUnit;
    ServerData::EAdPlacement Placement;
};

struct CTrySkipAdResponse
{
    explicit CTrySkipAdResponse(bool isSkipped) : IsSkipped(isSkipped) {}

    bool IsSkipped;
};

/// Add progress to the player's contracts of that id whose type is included.
struct CAddContractProgressRequest
{
    /// Every contract type is included.
    CAddContractProgressRequest(ServerData::EContractId id, int progress) : Id(id), Progress(progress) {}
    /// An empty list includes every contract type too.
    CAddContractProgressRequest(ServerData::EContractId id, int progress, std::vector<ServerData::EContractType> contractTypes)
        : Id(id), Progress(progress), _contractTypes(std::move(contractTypes))
    {
    }

    bool IsContractTypeIncluded(ServerData::EContractType contractType) const;

    ServerData::EContractId Id;
    int Progress;

private:
    std::vector<ServerData::EContractType> _contractTypes;
};

/// Regenerate the weekly contracts.
struct CRefreshWeeklyContractsRequest
{
};

/// The treasure-journey offers.
struct CGetTreasureOffersRequest
{
};

struct CGetTreasureOffersResponse
{
    explicit CGetTreasureOffersResponse(std::vector<std::shared_ptr<IOffer>> offers) : Offers(std::move(offers)) {}

    std::vector<std::shared_ptr<IOffer>> Offers;
};

/// The player's owned tag entity of that id.
struct CGetTagEntityRequest
{
    explicit CGetTagEntityRequest(ServerData::EValueEntity tagEntity) : TagEntity(tagEntity) {}

    ServerData::EValueEntity TagEntity;
};

struct CGetTagEntityResponse
{
    explicit CGetTagEntityResponse(std::shared_ptr<CTagOwnedValueEntity> tagEntity) : TagEntity(std::move(tagEntity)) {}

    std::shared_ptr<CTagOwnedValueEntity> TagEntity;
};

} // namespace Morvik
