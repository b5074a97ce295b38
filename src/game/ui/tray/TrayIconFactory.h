#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/offers/OfferInfo.h"
#include "game/ui/tray/IDynamicTrayIcon.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IBundleManager;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CContainer;
class CObject;
class CSprite;
} // namespace Platform

namespace Morvik
{

/// The picture an offer's tray icon shows, by the icon the offer asks for.
class CTrayIconSprite final
{
public:
    CTrayIconSprite() = default;
    CTrayIconSprite(ETrayIcon id, std::string sprite) : _id(id), _sprite(std::move(sprite)) {}

    ETrayIcon Id() const { return _id; }
    /// The sprite's name in the UI atlases, which the bake checks.
    const std::string& Sprite() const { return _sprite; }

private:
    ETrayIcon _id = ETrayIcon::None;
    std::string _sprite;

    AUTHORED_FIELDS(CTrayIconSprite, _id, _sprite)
};

/// Makes the tray bar's icons from their templates, one template a kind, and hands out the pictures of the icons
/// that offers ask for. The main menu's HUD keeps it for everything inside the HUD.
class CTrayIconFactory final : public OrvaneEngine::IIHaveBundleLinks, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    CTrayIconFactory() = default;
    CTrayIconFactory(std::vector<CTrayIconSprite> sprites, std::vector<OrvaneEngine::CBundleLink> templates)
        : _trayIconSprites(std::move(sprites)), _trayIcons(std::move(templates))
    {
    }
    CTrayIconFactory(const CTrayIconFactory& other) : _trayIconSprites(other._trayIconSprites), _trayIcons(other._trayIcons) {}
    CTrayIconFactory& operator=(const CTrayIconFactory& other)
    {
        _trayIconSprites = other._trayIconSprites;
        _trayIcons = other._trayIcons;
        return *this;
    }

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager,
                Platform::CContainer& container);
    /// Loads every template and files it under the class of its icon; a template without an icon, or a second one of
    /// a kind, is logged and left out.
    void Construct() override;

    /// A new icon of that kind under the parent, injected and set up. Throws for a kind that is no icon class or has
    /// no template.
    IDynamicTrayIcon& CreateIcon(const CTrayIconKind& kind, Platform::CObject& parent);
    /// The picture of an icon an offer asks for; throws when the table has none.
    std::shared_ptr<const Platform::CSprite> GetSprite(ETrayIcon id) const;
    /// The templates' links in list order; the sprites live in the UI atlases, not in bundles.
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override;

private:
    void AddTemplate(const OrvaneEngine::CBundleLink& link);

    struct SIconTemplate
    {
        CTrayIconKind Kind;
        Platform::CRef<Platform::CObject> Template;
    };

    std::vector<CTrayIconSprite> _trayIconSprites;
    std::vector<OrvaneEngine::CBundleLink> _trayIcons;
    std::vector<SIconTemplate> _iconsDb;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<Platform::CContainer> _container;

    AUTHORED_FIELDS(CTrayIconFactory, _trayIconSprites, _trayIcons)
};

} // namespace Morvik
