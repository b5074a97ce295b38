/*
 * Forwards translation calls to a root service and relays its language changes to local listeners.
 * Initialize subscribes to the root, so no change is relayed before it runs. Clear undoes this,
 * after which queries answer None or no text.
 */
#include "engine/translation/ResetableTranslation.h"

namespace OrvaneEngine
{

CResetableTranslation::CResetableTranslation(ITranslation& rootTranslation, IEventBus& eventBus)
    : _rootTranslation(&rootTranslation), _onLanguageChanged("OnLanguageChanged", eventBus, 0)
{
}

ELanguageCode CResetableTranslation::SystemLanguage() const
{
    return _rootTranslation ? _rootTranslation->SystemLanguage() : ELanguageCode::None;
}

ELanguageCode CResetableTranslation::CurrentLanguage() const
{
    return _rootTranslation ? _rootTranslation->CurrentLanguage() : ELanguageCode::None;
}

std::optional<std::string> CResetableTranslation::GetText(std::string_view key) const
{
    return _rootTranslation ? _rootTranslation->GetText(key) : std::nullopt;
}

std::optional<std::string> CResetableTranslation::GetText(std::string_view key, std::span<const std::string> args) const
{
    return _rootTranslation ? _rootTranslation->GetText(key, args) : std::nullopt;
}

// Switches the language of the root service itself, not just of this view; local listeners hear of
// it through the root's event.
void CResetableTranslation::SetLanguage(ELanguageCode language)
{
    if (_rootTranslation)
    {
        _rootTranslation->SetLanguage(language);
    }
}

void CResetableTranslation::Initialize()
{
    if (_rootTranslation)
    {
        _rootTranslation->OnLanguageChanged().Subscribe(this, &CResetableTranslation::OnRootLanguageChanged);
    }
}

void CResetableTranslation::OnRootLanguageChanged(const ITranslation& /*translation*/)
{
    // Passes this object instead of the root, so listeners keep working with the scene's view.
    _onLanguageChanged.Invoke(*this);
}

void CResetableTranslation::Clear()
{
    _onLanguageChanged.Clear();
    if (_rootTranslation)
    {
        // Must come before the reference is reset, because it is the way to the root's event. A
        // repeated Clear finds the reference null and skips this step.
        _rootTranslation->OnLanguageChanged().Unsubscribe(this, &CResetableTranslation::OnRootLanguageChanged);
    }
    _rootTranslation = nullptr;
}

} // namespace OrvaneEngine
