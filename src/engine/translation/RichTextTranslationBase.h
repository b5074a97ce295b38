#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "engine/translation/Translation.h"

#include <string>

namespace OrvaneEngine
{

/// A text keyed by a localisation key that finds the translation service by itself and shows the key's text on
/// enable, at its first frame and on every language change; subclasses decide where the text goes.
class CRichTextTranslationBase : public Platform::CComponent
{
public:
    const std::string& Key() const { return _key; }
    /// Shown from the next enable or language change on.
    void SetKey(std::string key) { _key = std::move(key); }

    /// The show modifier of the entry shown last; kept for subclasses that fit their text.
    SShowModifier ShowModifier;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void SetText(const std::string& text) = 0;
    virtual void OnLanguageChanged(const ITranslation& translation);

    std::string _key;
    bool _capitalize = false;

private:
    bool ServiceAlive() const { return _translation && !CTranslation::IsNull(); }

    Platform::CRef<CTranslation> _translation;

    AUTHORED_FIELDS(CRichTextTranslationBase, _key, _capitalize)
};

} // namespace OrvaneEngine
