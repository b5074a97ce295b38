/*
 * Builds a table of icon templates by kind and copies them on demand for the tray bar, and looks
 * up offer pictures by icon id. Inject must run before Construct, which loads through the bundle
 * manager, and Construct before CreateIcon, which searches the table it filled. GetSprite and
 * GetBundleLinks need only the two authored lists.
 */
#include "game/ui/tray/TrayIconFactory.h"

#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;

// A copied factory carries over the authored lists alone, so it needs its own Inject and Construct
// before it can make icons.
void CTrayIconFactory::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager,
                              CContainer& container)
{
    _instantiator = &instantiator;
    _bundleManager = &bundleManager;
    _container = &container;
}

void CTrayIconFactory::Construct()
{
    // Emptied first, so that a second Construct does not meet its own earlier entries as
    // duplicates.
    _iconsDb.clear();
    for (const auto& link : _trayIcons)
    {
        // A template that cannot serve is left out, so that its kind is only missing from the tray, which says so at
        // each refresh, rather than keeping the main menu from loading.
        try
        {
            AddTemplate(link);
        }
        catch (const std::exception& error)
        {
            LogError("The tray icons leave out a template: {}", error.what());
        }
    }
}

void CTrayIconFactory::AddTemplate(const OrvaneEngine::CBundleLink& link)
{
    CRef<CObject> iconTemplate = _bundleManager->LoadItem<CObject>(link, OrvaneEngine::EBundleCacheType::Persistent);
    auto* icon = iconTemplate->GetComponent<IDynamicTrayIcon>();
    if (!icon)
    {
        throw std::runtime_error(iconTemplate->Name() + " is not ITrayIcon");
    }
    // The kind is read from the icon component itself, so list order matters only for duplicates:
    // the first template of a kind stays and a later one throws to Construct.
    const CTrayIconKind kind = CTrayIconKind::OfIcon(*icon);
    if (std::any_of(_iconsDb.begin(), _iconsDb.end(), [&kind](const SIconTemplate& known) { return known.Kind == kind; }))
    {
        throw std::runtime_error(Format("An item with the same key has already been added. Key: {0}", kind.FullName()));
    }
    _iconsDb.push_back({kind, iconTemplate});
}

IDynamicTrayIcon& CTrayIconFactory::CreateIcon(const CTrayIconKind& kind, CObject& parent)
{
    // Tested before the search, so that a kind that is no icon class is reported apart from one
    // that merely lacks a template.
    if (!kind.IsTrayIcon())
    {
        throw std::runtime_error(Format("Invalid tray icon type: {0}", kind.FullName()));
    }
    const auto found = std::find_if(_iconsDb.begin(), _iconsDb.end(), [&kind](const SIconTemplate& known) { return known.Kind == kind; });
    if (found == _iconsDb.end())
    {
        throw std::runtime_error(Format("Tray icon of type {0} not found", kind.FullName()));
    }
    CObject& copy = _instantiator->Instantiate(*found->Template, &parent, &*_container);
    return copy.RequireComponent<IDynamicTrayIcon>();
}

std::shared_ptr<const CSprite> CTrayIconFactory::GetSprite(ETrayIcon id) const
{
    // Two steps: the id gives a sprite name, the first entry winning, and the atlases give the
    // sprite.
    const auto entry =
        std::find_if(_trayIconSprites.begin(), _trayIconSprites.end(), [id](const CTrayIconSprite& sprite) { return sprite.Id() == id; });
    if (entry == _trayIconSprites.end())
    {
        throw std::runtime_error(Format("Sprite for tray icon {0} not found", EnumName(id)));
    }
    return CUiSystem::Current().Sprites().Find(entry->Sprite());
}

std::vector<const OrvaneEngine::IBundleLink*> CTrayIconFactory::GetBundleLinks() const
{
    std::vector<const OrvaneEngine::IBundleLink*> links;
    for (const auto& link : _trayIcons)
    {
        // The pointers lead into _trayIcons, so they last only until that list is changed or the
        // factory goes.
        links.push_back(&link);
    }
    return links;
}

} // namespace Morvik
