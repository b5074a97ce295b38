#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CUser;

/// Shows the rifle the headshot event's prize pool holds, when the player does not own it at the current tier yet;
/// otherwise the image and the name keep what the screen put there.
class CHeadshotManiaWeaponRewardDisplay final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CHeadshotManiaEventHandler& eventHandler, CUser& user, const OrvaneEngine::ITranslation& translation);
    void Initialize() override { Refresh(); }

private:
    void Refresh();

    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<const OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS(CHeadshotManiaWeaponRewardDisplay, _weaponImage, _weaponNameText)
};

} // namespace Morvik
