/*
 * Holds the wording for the social side of the game as a constant array and hands out a view of
 * it. A row starts with its key, then gives the Turkish, English, German and French text, in the
 * order in which TextRow declares its fields. The single function passes the whole array to its
 * caller, and picking a row or a language is left to that caller. Nothing is built or changed at
 * run time, so there is no set-up call to make first and no state to guard. Keys share the prefix
 * "social.", with the deeper groups "social.say." and "social.gifts.".
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// Chat, gifts, friends and leaderboards.
constexpr TextRow rows[] = {
    {"social.blocked", "ENGELLİLER", "BLOCKED", "BLOCKIERT", "BLOQUÉS"},
    {"social.nobodyBlocked", "KİMSEYİ ENGELLEMEDİNİZ.", "YOU HAVE NOT BLOCKED ANYONE.",
     "SIE HABEN NIEMANDEN BLOCKIERT.", "VOUS N’AVEZ BLOQUÉ PERSONNE."},
    {"social.howToAdd", "Arkadaş eklemek için liderler tablosunda bir oyuncuya dokunun.",
     "To add a friend, tap a player on a leaderboard.",
     "Tippen Sie in einer Bestenliste auf einen Spieler, um ihn hinzuzufügen.",
     "Pour ajouter un ami, touchez un joueur dans un classement."},
    {"social.blockFailed", "Değişiklik kaydedilemedi. Lütfen tekrar deneyin.",
     "The change could not be saved. Please try again.",
     "Die Änderung konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.",
     "La modification n’a pas pu être enregistrée. Veuillez réessayer."},
    {"social.unblockFirst", "Bu oyuncuyu engellediniz. Davet etmek için önce engeli kaldırın.",
     "You have blocked this player. Remove the block to send an invitation.",
     "Sie haben diesen Spieler blockiert. Heben Sie die Blockierung auf, um ihn einzuladen.",
     "Vous avez bloqué ce joueur. Débloquez-le pour l’inviter."},
    {"social.invite", "DAVET ET", "INVITE", "EINLADEN", "INVITER"},
    {"social.invitationSent", "Davetiniz gönderildi.", "Your invitation has been sent.",
     "Ihre Einladung wurde gesendet.", "Votre invitation a été envoyée."},
    {"social.invitationRejected", "Arkadaşınız şu anda masanıza katılamıyor.",
     "Your friend cannot join your table right now.", "Ihr Freund kann gerade nicht an Ihren Tisch kommen.",
     "Votre ami ne peut pas rejoindre votre table pour le moment."},
    {"social.notSent", "Gönderilemedi. Lütfen tekrar deneyin.", "It could not be sent. Please try again.",
     "Senden fehlgeschlagen. Bitte versuchen Sie es erneut.", "L’envoi a échoué. Veuillez réessayer."},
    {"social.friendRequest", "ARKADAŞLIK İSTEĞİ", "FRIEND REQUEST", "FREUNDSCHAFTSANFRAGE", "DEMANDE D’AMI"},
    {"social.requestSent", "Arkadaşlık isteğiniz gönderildi.", "Your friend request has been sent.",
     "Ihre Freundschaftsanfrage wurde gesendet.", "Votre demande d’ami a été envoyée."},
    {"social.friendAdded", "Artık arkadaşsınız.", "You are now friends.", "Sie sind jetzt befreundet.",
     "Vous êtes maintenant amis."},
    {"social.notAdded", "ARKADAŞ LİSTENİZE EKLENEMEDİ.", "COULD NOT BE ADDED TO YOUR FRIENDS.",
     "KONNTE NICHT ZU IHREN FREUNDEN HINZUGEFÜGT WERDEN.", "N’A PAS PU ÊTRE AJOUTÉ À VOS AMIS."},

    {"social.profile", "PROFİL", "PROFILE", "PROFIL", "PROFIL"},
    {"social.level", "SEVİYE", "LEVEL", "LEVEL", "NIVEAU"},
    {"social.totalCoins", "TOPLAM ÇİP", "TOTAL COINS", "GOLD GESAMT", "TOTAL D’OR"},
    {"social.played", "OYNANAN", "PLAYED", "GESPIELT", "PARTIES"},
    {"social.won", "KAZANILAN", "WON", "GEWONNEN", "VICTOIRES"},
    {"social.winRate", "BAŞARI", "WIN RATE", "SIEGQUOTE", "RÉUSSITE"},
    {"social.lastLogin", "SON GİRİŞ", "LAST LOGIN", "LETZTE ANMELDUNG", "DERNIÈRE VISITE"},
    {"social.statisticsFailed", "İstatistikler yüklenemedi.", "The statistics could not be loaded.",
     "Die Statistik konnte nicht geladen werden.", "Impossible de charger les statistiques."},
    {"social.addFriend", "ARKADAŞ EKLE", "ADD FRIEND", "FREUND HINZUFÜGEN", "AJOUTER EN AMI"},
    {"social.report", "ŞİKÂYET ET", "REPORT", "MELDEN", "SIGNALER"},

    {"social.allTime", "GENEL", "ALL TIME", "GESAMT", "GÉNÉRAL"},
    {"social.weekly", "HAFTALIK", "WEEKLY", "WOCHE", "SEMAINE"},
    {"social.friendsBoard", "ARKADAŞLAR", "FRIENDS", "FREUNDE", "AMIS"},
    {"social.weeklyRules", "HAFTALIK YARIŞ", "WEEKLY CONTEST", "WOCHENWERTUNG", "DÉFI DE LA SEMAINE"},
    {"social.emptyBoard", "Henüz sıralamada kimse yok.", "Nobody is ranked yet.", "Noch ist niemand platziert.",
     "Personne n’est encore classé."},

    {"social.chatTooSoon", "Yeni bir mesaj için biraz bekleyin.", "Wait a moment before your next message.",
     "Warten Sie kurz bis zur nächsten Nachricht.", "Patientez un peu avant votre prochain message."},
    {"social.say.wellPlayed", "İYİ OYNADIN!", "WELL PLAYED!", "GUT GESPIELT!", "BIEN JOUÉ !"},
    {"social.say.bravoPartner", "BRAVO ORTAK!", "BRAVO, PARTNER!", "BRAVO, PARTNER!", "BRAVO, PARTENAIRE !"},
    {"social.say.sorry", "KUSURA BAKMA", "SORRY!", "TUT MIR LEID!", "DÉSOLÉ !"},
    {"social.say.goodLuck", "BOL ŞANS!", "GOOD LUCK!", "VIEL GLÜCK!", "BONNE CHANCE !"},
    {"social.say.niceTry", "İYİ DENEMEYDİ!", "NICE TRY!", "NETTER VERSUCH!", "BIEN ESSAYÉ !"},
    {"social.say.bye", "GÖRÜŞÜRÜZ!", "SEE YOU!", "BIS BALD!", "À BIENTÔT !"},

    {"social.gifts.treats", "İKRAM", "TREATS", "LECKERES", "DOUCEURS"},
    {"social.gifts.fun", "EĞLENCE", "FUN", "SPASS", "HUMOUR"},
    {"social.gifts.precious", "DEĞERLİ", "PRECIOUS", "KOSTBARES", "TRÉSORS"},
};

}  // namespace

// The view owns nothing. It stays valid for the whole run because the array has static storage and
// its string views point at string literals, which live as long. A caller can therefore keep the
// span, or a single text out of it, without copying. Filling the rows at run time from local
// strings would break that promise.
TextRows socialTexts() {
    // The array converts to a span that takes its length from the array's type, so a new row needs
    // no count to be updated. Position alone decides the language: "social.level" reads SEVİYE,
    // LEVEL, LEVEL, NIVEAU, and the repeated LEVEL has to stay, since dropping it would move
    // NIVEAU into the German field and leave the French one empty. The compiler accepts such a
    // row, as it does a repeated key. Capitals are typed out, not converted, which keeps the
    // Turkish PROFİL apart from the German PROFIL.
    return rows;
}

}  // namespace vantorra
