#pragma once

#include "game/player/offers/IDynamicOffer.h"
#include "game/player/offers/ServerOffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik
{

/// An offer of the server's with a place, a group, a tray icon, an order in the store, an end and, for some, a
/// countdown that starts over whenever it runs out.
class CDynamicOffer final : public CServerOffer<IDynamicOffer>
{
public:
    /// The preference that holds when the offer last popped up, followed by its guid.
    static constexpr std::string_view LastPopUpPrefix = "SpecialOfferLastPopUp:";

    CDynamicOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price, std::shared_ptr<ServerData::IValueEntity> fakePrice,
                  CRewards rewards, std::string analyticsId, std::string countdownTitle, std::optional<std::int64_t> expirationTimeInMs,
                  int frontendOrderPriority, std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount, bool showBuyCount,
                  std::shared_ptr<const COfferGroup> group, std::shared_ptr<const ServerData::IOfferVisual> visual, ETrayIcon trayIcon,
                  EOfferPlacement placement, std::vector<ServerData::EOfferTag> tags, std::optional<std::int64_t> fakeTimeDurationInMs);

    std::shared_ptr<const COfferGroup> Group() const override { return _group; }
    EOfferPlacement Placement() const override { return _placement; }
    ETrayIcon TrayIcon() const override { return _trayIcon; }
    bool IsValidForShop(const CUserOfferInfo& info) const override;

    /// Unix milliseconds after which the offer is over; none: it never ends.
    std::optional<std::int64_t> ExpirationTimeInMs() const { return _expirationTimeInMs; }
    int FrontendOrderPriority() const { return _frontendOrderPriority; }
    /// The length of the looping countdown shown on the offer; none: no countdown.
    std::optional<std::int64_t> FakeTimeDurationInMs() const { return _fakeTimeDurationInMs; }

    bool IsExpired(std::int64_t nowInMs) const { return _expirationTimeInMs && *_expirationTimeInMs < nowInMs; }
    bool IsValidForTray(std::int64_t nowInMs) const;
    /// Whether the pop-up scheduler may show it now; the interval since its last pop-up is tested unless skipped.
    bool IsReadyForPopup(const CUserOfferInfo& info, bool skipTimeCheck) const;
    /// Whether the interval has passed since the pop-up stored under the key (an offer's guid or a group's id) last
    /// closed. A stored time that is missing, of another kind, negative or later than now reads as never.
    static bool HasPopUpCooledDown(const std::string& key, std::int64_t nowInMs, std::int64_t intervalInMs);

private:
    bool IsPremiumSubscriptionPrice() const;

    std::optional<std::int64_t> _expirationTimeInMs;
    int _frontendOrderPriority;
    std::shared_ptr<const COfferGroup> _group;
    ETrayIcon _trayIcon;
    EOfferPlacement _placement;
    std::optional<std::int64_t> _fakeTimeDurationInMs;
};

} // namespace Morvik
