/*
 * Takes a support message from the opened form to the sent mail. Opening is refused while the last
 * sent message is recent; on sending, the form is checked, the mail is composed from the form,
 * profile and device, and a busy overlay covers the request. Success stores the time that the next
 * opening is checked against, and failure brings the form back with its text.
 */
#include "social/support/SupportManager.h"

#include <fmt/core.h>

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "account/text/LocalizationManager.h"
#include "account/ui/Effects.h"
#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "platform/device/Preferences.h"
#include "platform/services/CloudClient.h"
#include "social/support/MailChecks.h"
#include "social/support/SupportForm.h"

namespace vantorra {
namespace {

constexpr std::size_t MINIMUM_MESSAGE_LENGHT = 10;
constexpr std::size_t MAXIMUM_MESSAGE_LENGHT = 500;
constexpr std::chrono::hours messageResetHour{3};
constexpr auto lastMessageKey = "LastSupportMessage";

}  // namespace

// `firebase` is not kept as a member, but the form's callback holds a reference to it, so it must
// live as long as the form.
SupportManager::SupportManager(Ui& ui, AccountDataScript& account, CloudClient& cloud, FireBaseManager& firebase,
                               Preferences& preferences, const Clock& clock, const Device& device)
    : ui_(ui),
      account_(account),
      cloud_(cloud),
      preferences_(preferences),
      clock_(clock),
      device_(device),
      form_(ui.add<SupportForm>(
          Layer::Dialogs, "supportPanel", MAXIMUM_MESSAGE_LENGHT,
          SupportFormActions{
              .send = [this] { SendMail(); },
              .ModifyMessageEvent = [&firebase] { firebase.setFirebaseCustomEvent("support_modified"); }})),
      notice_(ui.add<MessageDialog>(Layer::Dialogs, "cantSendMessageNotification",
                                    DialogMessage{.title = sceneKey::support, .icon = "icons/mail"})),
      badWordsWarning_(ui.add<MessageDialog>(Layer::Dialogs, "badWordsWarningPanel",
                                             DialogMessage{.text = "support.badWords", .icon = "icons/warning"})),
      busy_(ui.add<BusyOverlay>(Layer::Overlays, "supportOverlay")) {}

void SupportManager::CheckLastSendedMessageDate() {
    if (isLastMessageRecent())
        return notice_.showText("ÖNCEKİ MESAJINIZ BİZE ULAŞMIŞTIR.DESTEK EKİBİMİZ EN KISA SÜREDE İLGİLENECEKTİR.");
    form_.ClearAllSupportPanel(account_.profile.EMAIL_ADDRESS);
    form_.open();
    // Coins that are still owed may be what he was about to write about.
    account_.AddOfflineCoin();
}

void SupportManager::ClearEmail() {
    form_.ClearAllSupportPanel("");
    form_.SendItDown();
}

// Without a readable stored time, nothing counts as recent. The clock is cut to whole seconds and
// the limit is included: for a message sent at 12:00:00, 15:00:00.7 is still recent and 15:00:01
// is not.
bool SupportManager::isLastMessageRecent() const {
    const auto sent = parseTime(preferences_.getString(lastMessageKey));
    return sent && std::chrono::floor<std::chrono::seconds>(clock_.now()) - *sent <= messageResetHour;
}

void SupportManager::SendMail() {
    // Address and length come first; the swear word check runs only if both are in order and the
    // game is in Turkish.
    if (Caption reason = refusal(); !reason.isEmpty()) return notice_.showText(std::move(reason));
    if (ui_.texts.Language() == "tr" && hasBadWord(form_.message())) return badWordsWarning_.open();
    SendSupportMail();
}

// Gives one reason at a time. A bad address comes first, with a wording that also mentions the
// message if its length is wrong too. Lengths of 10 and 500 pass, 9 and 501 do not.
Caption SupportManager::refusal() const {
    const std::size_t length = countCharacters(form_.message());
    const bool isTooShort = length < MINIMUM_MESSAGE_LENGHT;
    const bool isTooLong = length > MAXIMUM_MESSAGE_LENGHT;
    if (!IsValidEmail(form_.email()))
        return isTooShort || isTooLong ? "DOĞRU MAIL VE MESAJ GİRDİĞİNİZDEN EMİN OLUNUZ!"
                                       : "LÜTFEN GEÇERLİ BİR MAIL ADRESİ GİRİNİZ!";
    if (isTooLong) return "DAHA AZ KARAKTER GİRMELİSİNİZ!";
    if (!isTooShort) return {};
    // The number stands between two separately translated parts, so the text is put together by a
    // function. It refers to the Ui and not to this object.
    return [&ui = ui_] {
        return fmt::format("{} {} {}", ui.text("MESAJINIZ EN AZ"), MINIMUM_MESSAGE_LENGHT, ui.text("KARAKTER OLMALI!"));
    };
}

void SupportManager::SendSupportMail() {
    // SendMail lets no empty message through, so an empty one here means that the form was cleared
    // during the request, as ClearEmail does at a logout. It is then not opened again.
    const auto onFailed = [this](const ServiceError&) {
        busy_.hide();
        // The back key may have closed the form behind the overlay, and opening it afresh would empty it.
        if (!form_.message().empty()) form_.open();
        notice_.showText("support.failed");
    };
    busy_.show("support.sending");
    cloud_.sendSupportMail(composeMail(), {lifetime_, [this] { onSent(); }, onFailed});
}

// The subject is marked when the profile shows no ads, and a fixed text stands in if no subject
// was chosen. The message may have several lines itself; the last three lines of the body are the
// platform, the build number and the device model.
SupportMail SupportManager::composeMail() const {
    const PlayerProfile& profile = account_.profile;
    return {
        .from = form_.email(),
        .subject = fmt::format("{}VantorraOnline {} - {}", profile.CAN_SHOW_AD ? "" : "<PREMIUM>-",
                               form_.subject().value_or("SUPPORT_TYPE_NOT_SELECTED"), profile.PLAYFAB_ID),
        .body = fmt::format("{}\n{}\n{}\n{}", form_.message(), device_.platform == Platform::Ios ? "iOS" : "Android",
                            APP_BUNDLE_NUMBER, device_.model)};
}

// The time is stored only once the mail has gone out, so a failed attempt can be repeated at once.
// The form keeps its text here; the next opening clears it.
void SupportManager::onSent() {
    preferences_.setString(lastMessageKey, formatTime(clock_.now()));
    busy_.hide();
    form_.SendItDown();
    notice_.showText("MESAJINIZ BAŞARI İLE GÖNDERİLDİ!");
}

}  // namespace vantorra
