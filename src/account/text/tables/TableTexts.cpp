/*
 * Supplies the wording shown during play, from bidding and trump to leaving the table, as constant
 * rows behind one accessor. Each row pairs a "table." key with four translations, and the caller
 * receives all rows at once and does its own searching. The array sits in an unnamed namespace, so
 * its plain name stays private to this source and cannot clash with another table's array of the
 * same name.
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The table and its panels.
constexpr TextRow rows[] = {
    {"table.yourBid", "İHALENİZ", "YOUR BID", "IHR GEBOT", "VOTRE ENCHÈRE"},
    {"table.ready", "HAZIR", "READY", "BEREIT", "PRÊT"},
    {"table.yourTricks", "KAÇ EL?", "YOUR TRICKS", "IHRE STICHE", "VOS PLIS"},
    {"table.chooseTrump", "KOZ SEÇİN", "PICK TRUMP", "IHR TRUMPF", "VOTRE ATOUT"},
    {"table.highBid", "Bu ihaleyi yapmak zor. Batarsanız ihale kadar puan kaybedersiniz.",
     "This is a hard contract. If you fall short, you lose as many points as you bid.",
     "Das ist ein hohes Gebot. Verfehlen Sie es, verlieren Sie ebenso viele Punkte.",
     "Ce contrat est difficile. Si vous chutez, vous perdez autant de points."},
    {"table.trumpBroken", "KOZ ÇIKTI", "TRUMP IS BROKEN", "TRUMPF IST FREI", "ATOUT OUVERT"},
    {"table.playedCards", "ÇIKAN KARTLAR", "PLAYED CARDS", "GESPIELTE KARTEN", "CARTES JOUÉES"},
    {"table.inviteFriend", "ARKADAŞ DAVET ET", "INVITE A FRIEND", "FREUND EINLADEN", "INVITER UN AMI"},
    {"table.startGame", "OYUNU BAŞLAT", "START GAME", "SPIEL STARTEN", "COMMENCER"},
    {"table.score", "PUAN", "SCORE", "PUNKTE", "POINTS"},
    {"table.total", "TOPLAM", "TOTAL", "GESAMT", "TOTAL"},
    {"table.leaveWarning", "Şimdi çıkarsanız masaya koyduğunuz çipleri kaybedersiniz.",
     "If you leave now, you lose the coins that you staked.", "Wenn Sie jetzt gehen, verlieren Sie Ihren Einsatz.",
     "Si vous partez maintenant, vous perdez votre mise."},
    {"table.roomClosed", "MASA KAPANDI.", "THE TABLE HAS CLOSED.", "DER TISCH WURDE GESCHLOSSEN.",
     "LA TABLE A ÉTÉ FERMÉE."},
    {"table.othersLeft", "DİĞER OYUNCULAR MASADAN AYRILDI.", "THE OTHER PLAYERS HAVE LEFT THE TABLE.",
     "DIE ANDEREN SPIELER HABEN DEN TISCH VERLASSEN.", "LES AUTRES JOUEURS ONT QUITTÉ LA TABLE."},
    {"table.kickedForIdling", "Uzun süre oynamadığınız için masadan çıkarıldınız.",
     "You were taken off the table because you stopped playing.",
     "Sie wurden vom Tisch genommen, weil Sie nicht mehr gespielt haben.",
     "Vous avez été retiré de la table, car vous ne jouiez plus."},
    {"table.partnerPlaysForYou", "SİZİN YERİNİZE EŞİNİZ OYNUYOR", "YOUR PARTNER PLAYS FOR YOU",
     "IHR PARTNER SPIELT FÜR SIE", "VOTRE PARTENAIRE JOUE POUR VOUS"},
    {"table.playForPartner", "EŞİNİZİN ELİNDEN OYNAYIN", "PLAY YOUR PARTNER'S CARD", "SPIELEN SIE FÜR IHREN PARTNER",
     "JOUEZ POUR VOTRE PARTENAIRE"},
    {"table.chooseFourCards", "GÖMECEĞİNİZ 4 KARTI SEÇİN", "CHOOSE 4 CARDS TO GIVE UP",
     "WÄHLEN SIE 4 KARTEN ZUM ABLEGEN", "CHOISISSEZ 4 CARTES À ÉCARTER"},
    {"table.changeCards", "DEĞİŞTİR", "EXCHANGE", "TAUSCHEN", "ÉCHANGER"},
};

}  // namespace

// Costs no more than a pointer and a length, since no text is copied. The rows are constants, so
// calls from several threads need no lock.
TextRows tableTexts() {
    // Some rows spell out rules of play, so a change of rules must reach them too:
    // "table.chooseFourCards" has the 4 typed into its four texts, and "table.highBid" says that a
    // failed bid costs as many points as were bid.
    return rows;
}

}  // namespace vantorra
