/*
 * Drives a button that equips the rifle last passed to Repaint. The equipped state is not cached:
 * the look, the click sound and the click handler each ask IsEquipped, which compares the
 * selection with the user's current weapon. A click either shows a tooltip, or stores the weapon,
 * announces it on the event bus and repaints.
 */
#include "game/ui/armory/weapons/EquipWeaponButton.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/widgets/ButtonSound.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CEquipWeaponButton);

void CEquipWeaponButton::Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

void CEquipWeaponButton::Initialize()
{
    // The kit's label follows the language itself; this writes the right word over it a frame later.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintLookNextFrame().Forget(); });
    _button->SetAction([this] { OnClick(); });
    // The sound component is optional. The function is passed rather than a fixed index, so the
    // choice can follow the equipped state.
    if (_buttonSound)
    {
        // The second sound is the refusal: the rifle is in the player's hands already.
        _buttonSound->SetFunc([this] { return IsEquipped() ? 1 : 0; });
    }
}

bool CEquipWeaponButton::IsEquipped() const
{
    const auto& equipped = _user->Weapons().EquippedWeapon();
    // Both id and tier must match: with tier 2 of a rifle equipped, tier 3 of the same rifle still
    // counts as not equipped. No equipped weapon gives false.
    return equipped && equipped->Id() == _selectedWeapon.first && equipped->Tier() == _selectedWeapon.second;
}

void CEquipWeaponButton::Repaint(std::pair<ServerData::EWeaponId, int> weapon)
{
    _selectedWeapon = weapon;
    RepaintLook();
}

void CEquipWeaponButton::RepaintLook()
{
    const bool equipped = IsEquipped();
    _buttonImage->Component().SetGreyscale(equipped);
    const char* key = equipped ? "Weapon.Equipped" : "Weapon.Equip";
    // A missing translation shows the key itself, in upper case.
    _buttonText->SetValue(ToUpper(_translation->GetText(key).value_or(key)));
}

CTask<> CEquipWeaponButton::RepaintLookNextFrame()
{
    co_await NextFrame();
    RepaintLook();
}

void CEquipWeaponButton::OnClick()
{
    if (IsEquipped())
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.WeaponAlreadyEquipped"));
        return;
    }
    const auto [id, tier] = _selectedWeapon;
    // Stored before the signal is sent, so a listener that reads the user's weapons finds the new
    // one.
    _user->Weapons().SetEquipped(id, tier);
    _eventBus->Send(CArmoryWeaponEquippedSignal(id, tier));
    RepaintLook();
}

} // namespace Morvik
