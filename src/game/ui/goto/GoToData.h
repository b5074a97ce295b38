#pragma once

#include "platform/core/text/EnumNames.h"

#include <string>

namespace Morvik
{

/// Where a go-to was started from, for analytics.
enum class EGotoDataSource : int
{
    None = 0,
    UpgradeNeededDialog = 1,
    NotEnoughCurrency = 2,
    Shop = 3,
    PlayerTopBar = 4,
    RecommendedUpgradeDialog = 5,
    ContractsMenu = 6,
    Armoury = 7,
    ContractsNotification = 8,
    WeaponForHcTrayIcon = 9,
};
ENUM_NAMES(EGotoDataSource, None, UpgradeNeededDialog, NotEnoughCurrency, Shop, PlayerTopBar, RecommendedUpgradeDialog, ContractsMenu,
           Armoury, ContractsNotification, WeaponForHcTrayIcon)

/// What a go-to carries: where it came from and what it is for.
class CGoToData
{
public:
    explicit CGoToData(EGotoDataSource source = EGotoDataSource::None) : Source(source) {}
    virtual ~CGoToData() = default;

    /// The payload's class, as analytics names it.
    virtual std::string GetName() const = 0;
    /// A short line for analytics; empty when the payload has nothing to add.
    virtual std::string GetInfo() const { return {}; }

    EGotoDataSource Source;
};

} // namespace Morvik
