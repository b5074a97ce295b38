/*
 * Connects the settings screen's switches and buttons to the player's settings, the event bus and
 * the device. Initialize fills the controls from the stored values and attaches their actions;
 * from then on a switch writes straight to the settings, while a button sends a signal or opens an
 * address. Signals for a new language or a new player id rewrite the texts concerned. The header
 * has its own short animation, started on opening and stopped on closing.
 */
#include "game/ui/settings/SettingsMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/settings/UserGameSettings.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CSettingsMenu);

namespace SettingsMenuDetail
{
constexpr float HeaderDelay = 0.06f;
constexpr const char* SupportBody = "Please write down your issues, concerns or questions here.";

// Percent-encodes everything but the unreserved characters, as a mail address's fields require.
std::string EscapeUriData(const std::string& text)
{
    // Indexed with half a byte at a time, high half first: a space is 0x20 and becomes %20, an
    // ampersand is 0x26 and becomes %26.
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // The bytes are taken as unsigned because std::isalnum is undefined for negative values other
    // than EOF, and a negative c >> 4 would index before the table. A character of several UTF-8
    // bytes is escaped byte by byte, so C3 A9 becomes %C3%A9.
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
        {
            escaped += static_cast<char>(c);
        }
        else
        {
            escaped += '%';
            escaped += Hex[c >> 4];
            escaped += Hex[c & 15];
        }
    }
    return escaped;
}
} // namespace SettingsMenuDetail

void CSettingsMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                           OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                           OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                           OrvaneEngine::ITranslation& translation, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _translation = &translation;
    _user = &user;
    _gameSettings = &user.Settings();
}

void CSettingsMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    Bus().Subscribe(this, &CSettingsMenu::OnLanguageChanged);
    Bus().Subscribe(this, &CSettingsMenu::OnUserIdentificationChanged);
    WriteLanguage(_gameSettings->Language());
    // Hidden until PlayHeaderAnimation shows it, so the header does not stand still on screen
    // before its wave starts.
    _headerText->SetAlpha(0);

    // The callbacks capture this reference and so refer to the settings object itself, not to a
    // local copy. They stay valid after Initialize returns, for as long as the settings live.
    CUserGameSettings& settings = *_gameSettings;
    // The toggle shows the given state without calling the callback, so filling the switches
    // writes nothing back to the settings.
    _notificationToggle->Initialize(settings.IsNotificationOn(), [&settings](bool on) { settings.SetEnableNotification(on); });
    _vibrationToggle->Initialize(settings.CanVibrate(), [&settings](bool on) { settings.SetEnableVibration(on); });
    _showFpsToggle->Initialize(settings.CanShowFps(), [&settings](bool on) { settings.SetEnableShowFps(on); });
    _soundToggle->Initialize(settings.IsSoundOn(), [&settings](bool on) { settings.SetEnableSound(on); });
    _musicToggle->Initialize(settings.IsMusicOn(), [&settings](bool on) { settings.SetEnableMusic(on); });

    _languageButton->SetAction([this] { OpenLanguageSelection(); });
    _supportButton->SetAction([this] { GoToSupport(); });
    _rateUsButton->SetAction([this] { RateUs(); });
    _privacyPolicyButton->SetAction([this] { GoToPrivacyPolicy(); });
    _termsOfServiceButton->SetAction([this] { GoToTermsOfService(); });
    _deleteAccountButton->SetAction([this] { DeleteAccount(); });
    _copyPlayerIdButton->SetAction([this] { CopyPlayerId(); });
    WritePlayerId();
}

const std::string& CSettingsMenu::PlayerIdShort() const
{
    return _user->Identification().PublicIdShort();
}

void CSettingsMenu::OnMenuOpenStart()
{
    // Ends a run left from an earlier opening before its task is replaced.
    _headerAnimation.Cancel();
    _headerAnimation = PlayHeaderAnimation();
    CMorvikMenuCore::OnMenuOpenStart();
    _copyButtonBgResizer->Resize();
}

void CSettingsMenu::OnMenuCloseEnd()
{
    CMorvikMenuCore::OnMenuCloseEnd();
    // Cancelled before the header is hidden, so a delay still running cannot show it again
    // afterwards. The next opening then starts from an invisible header.
    _headerAnimation.Cancel();
    _headerText->SetAlpha(0);
}

CTask<> CSettingsMenu::PlayHeaderAnimation()
{
    // Unscaled time keeps the header appearing even when the game clock is slowed or stopped.
    co_await DelayUnscaled(SettingsMenuDetail::HeaderDelay);
    _headerText->SetAlpha(1);
    co_await _headerWaveAnim->PlayAnim();
}

void CSettingsMenu::OnLanguageChanged(const CLanguageChangedSignal& signal)
{
    // Takes the language from the signal rather than from the settings, so the text does not
    // depend on which of them is updated first.
    WriteLanguage(signal.NewLanguageCode);
    _copyButtonBgResizer->Resize();
}

void CSettingsMenu::OnUserIdentificationChanged(const CUserIdentificationSetSignal&)
{
    WritePlayerId();
}

void CSettingsMenu::WriteLanguage(OrvaneEngine::ELanguageCode language)
{
    const std::string key = Format("Language.Code.Name.{0}", EnumName(language));
    // Without a translation for the key, the row shows the enumerator's own name instead of
    // staying blank.
    _languageButtonText->SetValue(_translation->GetText(key).value_or(EnumName(language)));
}

void CSettingsMenu::WritePlayerId()
{
    _playerIdText->SetValue(PlayerIdShort());
    // Runs at start and again on each identification signal, so the row appears once an id arrives
    // and disappears if it becomes empty.
    _playerIdRow->SetActive(!PlayerIdShort().empty());
}

void CSettingsMenu::OpenLanguageSelection()
{
    // PENDING: the language menu comes with the other languages; until then the row is locked and says so.
    Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.MoreLanguagesSoon"));
}

std::string CSettingsMenu::SupportMailUrl(const std::string& address, const std::string& subject, const std::string& body)
{
    using SettingsMenuDetail::EscapeUriData;
    // The separators stay outside the escaping: an ampersand inside the subject becomes %26 and
    // cannot begin another field. The address is inserted as given, so it must already be fit for
    // a URI.
    return Format("mailto:{0}?subject={1}&body={2}", address, EscapeUriData(subject), EscapeUriData(body));
}

void CSettingsMenu::OpenAddress(const std::string& url, std::string_view what)
{
    if (!CDevice::OpenUrl(url))
    {
        LogWarning("the {} could not be opened: {}", what, url);
    }
}

void CSettingsMenu::GoToSupport()
{
    // The space belongs to the id: subject "Help" with id "42" gives "Help 42", and without an id
    // it stays "Help" with no trailing space.
    const std::string subject = _supportSubject + (PlayerIdShort().empty() ? std::string() : " " + PlayerIdShort());
    OpenAddress(SupportMailUrl(_supportAddress, subject, SettingsMenuDetail::SupportBody), "support mail");
}

void CSettingsMenu::RateUs()
{
    // The player rates here first: the top star leads on to the store page, a lower one to the feedback dialog.
    Bus().Send(COpenMenuSignal(EMenuId::RateUsMenu));
}

void CSettingsMenu::CopyPlayerId()
{
    CDevice::SetClipboardText(PlayerIdShort());
    Bus().Send(OrvaneEngine::CSignalTooltip("SettingsMenu.Button.CopyToClipBoard"));
}

void CSettingsMenu::GoToPrivacyPolicy()
{
    OpenAddress(_privacyPolicyUrl, "privacy statement");
}

void CSettingsMenu::GoToTermsOfService()
{
    OpenAddress(_termsOfServiceUrl, "terms of service");
}

void CSettingsMenu::DeleteAccount()
{
    // Nothing is deleted here; the signal asks for the account deletion dialog.
    Bus().Send(CAccountDeletionDialogSignal());
}

} // namespace Morvik
