/*
 * Writes a menu's title into its text and keeps it in the current language. Initialize records the
 * menu's id before the first refresh, because the default key is built from it; a language change
 * repeats the refresh. Both also renew the public cancellation source, so animation code takes its
 * token from there.
 */
#include "game/ui/menus/text/MenuHeaderTitle.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/translation/ITranslation.h"

namespace Morvik
{

using namespace OrvaneEngine;

void CMenuHeaderTitle::Inject(ITranslation& translation, ICtsProvider& ctsProvider)
{
    _translation = &translation;
    _ctsProvider = &ctsProvider;
}

void CMenuHeaderTitle::Initialize(CMorvikMenuCore& menu)
{
    _parentMenuId = menu.Id();
    // The flag keeps a repeated Initialize from subscribing the language handler twice.
    if (!_subscribed)
    {
        _subscribed = true;
        _translation->OnLanguageChanged().Subscribe(*this, [this](const ITranslation&) { OnLanguageChanged(); });
    }
    Cts = _ctsProvider->GetNewLinkedCts();
    RefreshMenuTitle();
}

std::string CMenuHeaderTitle::BuildLocalizationKey() const
{
    if (_isCustomTitle)
    {
        return _customTitleLangKey;
    }
    // Menu id 12, for example, gives the key "Menu.Header.TitleName.12".
    return Platform::Format("Menu.Header.TitleName.{0}", _parentMenuId);
}

void CMenuHeaderTitle::RefreshMenuTitle()
{
    _text->SetValue(_translation->GetText(BuildLocalizationKey()));
    ResizeBackground();
}

void CMenuHeaderTitle::OverrideMenuTitle(const std::string& title)
{
    _text->SetValue(title);
    ResizeBackground();
}

void CMenuHeaderTitle::OnLanguageChanged()
{
    // Work tied to the old title is cancelled before the text under it changes.
    if (Cts)
    {
        Cts->Cancel();
    }
    RefreshMenuTitle();
    Cts = _ctsProvider->GetNewLinkedCts();
}

void CMenuHeaderTitle::ResizeBackground()
{
    if (auto* resizer = _bgResizer.Get())
    {
        resizer->Resize();
    }
}

void CMenuHeaderTitle::OnDestroy()
{
    // The language event's subscription ends with this component; the running wave goes with its source.
    if (Cts)
    {
        Cts->Cancel();
    }
}

REGISTER_COMPONENT(CMenuHeaderTitle);

} // namespace Morvik
