#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/input/IInputLock.h"

#include <memory>
#include <string>
#include <vector>

namespace Morvik
{

/// The game's lock layers; the highest layer held decides what stays touchable.
enum class EInputLockLayer : int
{
    Default = 0,
    Menu = 1,
    Hud = 2,
    GoTo = 3,
    Dialog = 4,
    Shop = 5,
    ProfileConflict = 6,
    Tutorial = 7,
    TutorialArrow = 8,
    FullscreenOverlay = 9,
    MenuOverMenu = 10,
    Error = 11,
    Ads = 12,
    /// The store's payment sheet, over everything the game shows while it waits for the store.
    PaymentSheet = 13,
};
ENUM_NAMES(EInputLockLayer, Default, Menu, Hud, GoTo, Dialog, Shop, ProfileConflict, Tutorial, TutorialArrow, FullscreenOverlay,
           MenuOverMenu, Error, Ads, PaymentSheet)

/// The lock a feature holds on the event system while the rest of the input must be untouchable. It is fixed once
/// made, except that a list of allowed objects shared with its owner may grow later.
class CInputLock final : public OrvaneEngine::IInputLock
{
public:
    using CAllowedObjects = std::vector<Platform::CRef<Platform::CObject>>;

    /// With a list that its owner may extend while the lock is held.
    CInputLock(std::string name, EInputLockLayer layer, std::shared_ptr<const CAllowedObjects> allowedObjects, bool blockBackButton);
    CInputLock(std::string name, EInputLockLayer layer, Platform::CObject& allowedObject, bool blockBackButton);
    /// Allows nothing.
    CInputLock(std::string name, EInputLockLayer layer, bool blockBackButton);

    const std::string& Name() const override { return _name; }
    std::int32_t Layer() const override { return static_cast<std::int32_t>(_layer); }
    const CAllowedObjects& AllowedObjects() const override { return *_allowedObjects; }
    bool BlockBackButton() const override { return _blockBackButton; }

private:
    std::string _name;
    EInputLockLayer _layer;
    std::shared_ptr<const CAllowedObjects> _allowedObjects;
    bool _blockBackButton;
};

} // namespace Morvik
