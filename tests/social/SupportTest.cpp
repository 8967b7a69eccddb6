/*
 * Drives the support form and the player report through the simulated game, and reads at the back
 * office what arrived. The Support fixture splits a sending in two: send() fills both fields and
 * hands over to pressSend(), which can also be called alone to send again what the form still
 * holds. A test logs in and opens the form before either, then judges the result by the returned
 * notice and by office.mails(). The address check is tested directly, with no game around it.
 */
#include "CommerceFixture.h"
#include "account/ui/Avatar.h"
#include "social/support/MailChecks.h"

namespace vantorra {
namespace {

TEST(MailChecks, Addresses) {
    for (const char* good : {"a@b.co", "şule.öz+kart@posta-kutusu.com.tr", "{x}|~@a_b.INFO", "root@10.0.0.255"})
        EXPECT_TRUE(IsValidEmail(good)) << good;
    // Among the near misses, the ending of one letter and the one of five are refused, while "co"
    // and "INFO" pass above. A numeric host needs four parts of at most three digits, and "\xff"
    // is not valid UTF-8.
    for (const char* bad : {"", "a", "@b.co", "a@", "a@co", "a@b.c", "a@b.email", "a@b.çö", "a..b@c.de", "a.@c.de",
                            "a@b..de", "a b@c.de", "a@b@c.de", "a&b@c.de", "a@1.2.3", "a@1.2.3.4444", "\xff@b.co"})
        EXPECT_FALSE(IsValidEmail(bad)) << bad;
    // Only the last character spoils this address. A matcher that recursed for each character, or
    // backtracked, would overflow the stack or stall here.
    EXPECT_FALSE(IsValidEmail(std::string(100'000, 'a') + "@" + std::string(100'000, 'a') + "!"));
}

class Support : public Customer {
protected:
    void openForm() {
        openShop();
        ada.tap("supportBtn");
    }

    /// Returns what the player is told.
    std::string send(const std::string& email, const std::string& message) {
        ada.type("supportPanel/Email", email);
        ada.type("supportPanel/Message", message);
        return pressSend();
    }

    // Reads the text after the tap, while the notification is still there, then waits for it to
    // go, so that a second call cannot tap the old one.
    std::string pressSend() {
        ada.tap("supportPanel/Send");
        ada.tap("cantSendMessageNotification/Confirm");
        std::string notice = ada.textOf("cantSendMessageNotification/Message");
        ada.waitUntilGone("cantSendMessageNotification");
        return notice;
    }

    const std::string sent = "YOUR MESSAGE IS SUCCESSFULLY SENT!";
};

TEST_F(Support, MailArrivesWhole) {
    const std::string message = "Çiplerim & ödülüm gelmedi? İĞÜŞ ığüş 100% a+b=c #1";
    logIn();
    // Having bought something is what puts <PREMIUM> before the subject; the later test that buys
    // nothing gets a subject without it.
    buy("altin_100bin");
    ada.tap("InAppPurchaseCompletedPanel/Confirm");
    openForm();
    ada.tap("supportPanel/Subject");
    ada.tap("DropdownList/Option0");
    EXPECT_EQ(send("şule+1@example.org", message), sent);

    ASSERT_EQ(office.mails().size(), 1u);
    const server::Mail mail = office.mails()[0];
    EXPECT_EQ(mail.from, "şule+1@example.org");
    EXPECT_EQ(mail.subject, "<PREMIUM>-VantorraOnline Purchase - " + id);
    EXPECT_EQ(mail.body, message + "\nAndroid\n54\nDesktop");
}

TEST_F(Support, RefusesBadAddressesAndLengths) {
    std::string longest;
    // Each of these letters takes two bytes in UTF-8, so 500 of them make 1000 bytes. That the
    // form accepts them, and refuses nine of them (18 bytes) as too short, shows that it counts
    // letters.
    for (int i = 0; i < 500; ++i) longest += "ğ";
    logIn();
    openForm();
    EXPECT_EQ(send("a@b", "123456789"), "PLEASE MAKE SURE TO ENTER CORRECT MAIL AND MESSAGE!");
    EXPECT_EQ(send("a@b", "1234567890"), "PLEASE ENTER A VALID EMAIL ADDRESS!");
    EXPECT_EQ(send("a@b.co", "ğğğğğğğğğ"), "YOUR MESSAGE SHOULD BE 10 AT LEAST CHARACTERS!");
    EXPECT_EQ(send("a@b.co", longest + "!"), "YOU SHOULD ENTER FEWER CHARACTERS!");
    EXPECT_TRUE(office.mails().empty());
    EXPECT_EQ(send("a@b.co", longest), sent);
}

TEST_F(Support, SwearWordsAreRefusedInTurkishOnly) {
    ada.device.systemLanguage = "tr";
    logIn();
    openForm();
    // Typed by hand instead of through send(), because a refused word opens another panel than the
    // one pressSend() waits for.
    ada.type("supportPanel/Email", "a@b.co");
    ada.type("supportPanel/Message", "bu oyun GERİZEKALI olmuş");
    ada.tap("supportPanel/Send");
    ada.tap("badWordsWarningPanel/Confirm");
    EXPECT_TRUE(office.mails().empty());

    // The device still speaks Turkish, so this also shows that the stored language wins over the
    // device's.
    ada.preferences.setString("Language", "en");
    ada.restart();
    logIn();
    openForm();
    EXPECT_EQ(send("a@b.co", "bu oyun GERİZEKALI olmuş"), sent);
}

TEST_F(Support, OnlyAMailThatWentLocksTheFormForThreeHours) {
    logIn();
    openForm();
    setFate(wire::path::support, Fate::Lost);
    EXPECT_TRUE(send("a@b.co", "Where are my coins?").starts_with("Your message could not be sent."));
    EXPECT_FALSE(ada.preferences.hasKey("LastSupportMessage"));

    ada.http.fate = {};
    // Nothing is typed again: the form must have kept its text through the failure.
    EXPECT_EQ(pressSend(), sent);
    ASSERT_EQ(office.mails().size(), 1u);
    EXPECT_EQ(office.mails()[0].subject, "VantorraOnline SUPPORT_TYPE_NOT_SELECTED - " + id);
    EXPECT_TRUE(office.mails()[0].body.starts_with("Where are my coins?\n"));

    world.clock.advance(2h + 59min);
    // The lock has to outlive the process, so it is checked after a restart, one minute before its
    // end.
    ada.restart();
    logIn();
    openForm();
    ada.tap("cantSendMessageNotification/Confirm");
    EXPECT_FALSE(ada.sees("supportPanel"));
    world.clock.advance(1min);
    ada.tap("supportBtn");
    ada.waitFor("supportPanel");
}

TEST_F(Support, ReportReachesTheOperatorAndHidesThePhoto) {
    sim::Player& deniz = world.launchPlayer();
    sim::logInWithFacebook(deniz, "Deniz Kaya");
    logIn();
    sim::playNow(ada, GameMode::Ihaleli);
    sim::playNow(deniz, GameMode::Ihaleli);
    ASSERT_TRUE(world.runUntil([&] { return timesLogged(server::EventChannel::Attribution, "game_start") == 2; }, 30s));
    const Avatar& avatar = *ada.client().engine.root().find<Avatar>("ProfilePicture_1/Avatar");
    ASSERT_TRUE(avatar.hasPicture());

    for (const auto& [fate, notice] : {std::pair{Fate::Lost, "playerCantReportedNotification"},
                                       {Fate::Served, "playerReportedSuccesfullyNotification"}}) {
        setFate(wire::path::report, fate);
        ada.tap("ProfilePicture_1");
        ada.tap("reportPlayerButton");
        ada.waitFor(notice);
    }
    EXPECT_FALSE(avatar.hasPicture());
    // Two attempts, one report: the lost one never got here.
    ASSERT_EQ(office.reports().size(), 1u);
    EXPECT_EQ(office.reports()[0].reporterId, id);
    EXPECT_EQ(office.reports()[0].reporteeId, sim::accountId(deniz));
}

}  // namespace
}  // namespace vantorra
