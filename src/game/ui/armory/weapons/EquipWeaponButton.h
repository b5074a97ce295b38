/*
 * Declares a button component that remembers one weapon and tier and derives its look and click
 * behaviour from whether that pair is equipped. Inject must come before Initialize, which uses the
 * services to hook up the language change and the click; Repaint then supplies the weapon.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/weapons/EWeaponId.h"
#include "game/ui/widgets/ButtonSound.h"

#include <utility>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CButtonSoundReactive;
class CUser;

/// The weapon panel's equip button: it puts the selected rifle in the player's hands for the next mission, and greys
/// out with "Equipped" while that rifle is already there.
class CEquipWeaponButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    // Replaces the remembered weapon and redraws; it does not equip anything.
    void Repaint(std::pair<ServerData::EWeaponId, int> weapon);
    // Reads the user's weapons on each call, so the answer follows changes made elsewhere, though
    // the look changes only on a repaint.
    bool IsEquipped() const;

private:
    void OnClick();
    void RepaintLook();
    Platform::CTask<> RepaintLookNextFrame();

    Platform::CRef<OrvaneEngine::CUiComponentImage> _buttonImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _buttonText;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    // May be absent; the button then works without the reactive sound.
    Platform::COptionalRef<CButtonSoundReactive> _buttonSound;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    // Id and tier together, since one rifle can exist at several tiers.
    std::pair<ServerData::EWeaponId, int> _selectedWeapon{ServerData::EWeaponId::None, 0};

    AUTHORED_FIELDS(CEquipWeaponButton, _buttonImage, _buttonText, _button, _buttonSound)
};

} // namespace Morvik
