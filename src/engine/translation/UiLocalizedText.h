/*
 * Ties a key to the text field beside it through the lifecycle calls. Inject must come before
 * Initialize, which registers without checking the translation, and Construct must find the field
 * before the first registration, which writes to it. Enabling, initialising, disabling and
 * destroying may overlap, and one flag keeps them to a single subscription.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/translation/ITranslation.h"

#include <string>

namespace OrvaneEngine
{

class CUiComponentText;

/// A localised text of a screen: shows its key's text through the text wrapper of its object and follows every
/// language change while it is enabled.
class CUiLocalizedText final : public Platform::CComponent,
                               public OrvaneFramework::IConstructable,
                               public OrvaneFramework::IInitializable,
                               public OrvaneFramework::IDestroyable
{
public:
    void Inject(ITranslation& translation) { _translation = &translation; }
    void Construct() override;
    void Initialize() override { RegisterCallback(); }
    // Does nothing after a disable that has already unsubscribed.
    void OnObjectDestroy() override { UnregisterCallback(); }

    const std::string& Key() const { return _key; }
    bool IsCapitalized() const { return _capitalize; }

protected:
    void OnEnable() override;
    void OnDisable() override { UnregisterCallback(); }

private:
    void RegisterCallback();
    void UnregisterCallback();
    void OnLanguageChanged(const ITranslation& translation);

    std::string _key;
    bool _capitalize = false;
    Platform::CRef<CUiComponentText> _text;
    Platform::CServiceRef<ITranslation> _translation;
    // Set from Subscribe until Unsubscribe, so a repeated register or unregister returns at once.
    bool _callbackRegistered = false;

    AUTHORED_FIELDS(CUiLocalizedText, _key, _capitalize)
};

} // namespace OrvaneEngine
