#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

/// A menu's title: the translation of "Menu.Header.TitleName.<menu id>" (or of a custom key), written again when
/// the language changes; its background follows the text's width when it has one.
class CMenuHeaderTitle : public Platform::CComponent, public IMenuInitializePart
{
public:
    void Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::ICtsProvider& ctsProvider);
    void Initialize(CMorvikMenuCore& menu) override;

    std::string BuildLocalizationKey() const;
    void RefreshMenuTitle();
    /// Shows a title as it stands, untranslated, until the next language change.
    void OverrideMenuTitle(const std::string& title);

    /// Cancelled and replaced at each language change; what runs on it belongs to the current title.
    std::unique_ptr<Platform::CCancellationSource> Cts;

protected:
    OrvaneEngine::CUiComponentText& Text() const { return *_text; }
    void OnDestroy() override;

private:
    void OnLanguageChanged();
    void ResizeBackground();

    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _bgResizer;
    bool _isCustomTitle = false;
    std::string _customTitleLangKey;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    int _parentMenuId = 0;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    bool _subscribed = false;

    AUTHORED_FIELDS(CMenuHeaderTitle, _text, _bgResizer, _isCustomTitle, _customTitleLangKey)
};

} // namespace Morvik
