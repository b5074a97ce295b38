/*
 * Declares a label built from authored fields and an injected translation service. Its lifecycle
 * hooks meet in one register and unregister pair guarded by a shared flag, and listeners can
 * follow the result through the change event.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <string>

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

/// A static label in the current language, with an optional prefix and suffix (each with an optional inline
/// sprite); written again on every language change while enabled.
class CMorvikTextTranslation final : public Platform::CComponent,
                                     public OrvaneEngine::OrvaneFramework::IConstructable,
                                     public OrvaneEngine::OrvaneFramework::IInitializable,
                                     public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    CMorvikTextTranslation();

    void Inject(OrvaneEngine::ITranslation& translation) { _translation = &translation; }
    void Construct() override;
    void Initialize() override;
    // Does nothing when OnDisable has already unsubscribed, so either order of disabling and
    // destruction works.
    void OnObjectDestroy() override { UnregisterCallback(); }

    const std::string& Key() const { return _key; }
    /// Raised after every write of the text.
    OrvaneEngine::CEvent<>& OnTextChanged() { return _onTextChanged; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterCallback();
    void UnregisterCallback();
    // Rebuilds the whole string from the fields, so nothing piles up over repeated language
    // changes.
    void ApplyText();
    void OnLanguageChanged(const OrvaneEngine::ITranslation& translation);

    std::string _key;
    // Gates both the prefix text and its sprite; a sprite name alone shows nothing while this is
    // false.
    bool _usePrefix = false;
    std::string _prefixText;
    std::string _prefixSprite;
    bool _useSuffix = false;
    std::string _suffixText;
    std::string _suffixSprite;
    OrvaneEngine::CEvent<> _onTextChanged;
    // Taken from the component's own object in Construct; while it is empty, registration returns
    // early and no text is written.
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    // OnEnable also reads this to learn whether injection has happened.
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    // True while OnLanguageChanged is subscribed; changed only by RegisterCallback and
    // UnregisterCallback.
    bool _callbackRegistered = false;

    AUTHORED_FIELDS(CMorvikTextTranslation, _key, _usePrefix, _prefixText, _prefixSprite, _useSuffix, _suffixText, _suffixSprite)
};

} // namespace Morvik
