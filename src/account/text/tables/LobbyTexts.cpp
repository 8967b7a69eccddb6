/*
 * Gives loadColumn the fifth row set, a constant array reached through one function. Keys must
 * differ from those of the other sets, while texts may repeat: "lobby.shop" and "shop.title" read
 * alike in all four languages. A search by text returns the row loaded first, so of those two
 * KeyByValue meets "lobby.shop" before "shop.title".
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The lobby and the settings.
constexpr TextRow rows[] = {
    {"lobby.leaders", "LİDERLER", "LEADERS", "RANGLISTE", "CLASSEMENT"},
    {"lobby.shop", "MAĞAZA", "SHOP", "SHOP", "BOUTIQUE"},
    {"settings.title", "AYARLAR", "SETTINGS", "EINSTELLUNGEN", "RÉGLAGES"},
    {"settings.sound", "SES", "SOUND", "TON", "SON"},
    {"settings.chat", "SOHBET", "CHAT", "CHAT", "CHAT"},
    {"settings.cardClick", "KART ATMA", "PLAY A CARD", "AUSSPIELEN", "JOUER UNE CARTE"},
    {"settings.notifications", "BİLDİRİMLER", "NOTIFICATIONS", "MITTEILUNGEN", "NOTIFICATIONS"},
    {"settings.leaveTable", "MASADAN AYRIL", "LEAVE TABLE", "TISCH VERLASSEN", "QUITTER LA TABLE"},
    {"lobby.connecting", "Bağlanılıyor...", "Connecting...", "Verbindung wird hergestellt...", "Connexion en cours..."},
    {"lobby.slowConnection", "İnternet bağlantınız yavaş. Oyun sırasında gecikmeler yaşayabilirsiniz.",
     "Your connection is slow. The game may lag.", "Ihre Verbindung ist langsam. Das Spiel kann stocken.",
     "Votre connexion est lente. Le jeu risque de ralentir."},
    {"lobby.cannotSit", "Bu masaya oturmak için yeterli çipiniz yok.",
     "You do not have enough coins to sit at this table.", "Sie haben nicht genug Gold für diesen Tisch.",
     "Vous n'avez pas assez d'or pour cette table."},
    {"lobby.tableClosed", "Bu masa kapanmış ya da dolmuş.", "That table has closed or is full.",
     "Dieser Tisch ist geschlossen oder voll.", "Cette table est fermée ou complète."},
};

}  // namespace

// The array lasts for the whole run, which the tables rely on, since they keep views of these
// texts and not copies.
TextRows lobbyTexts() {
    return rows;
}

}  // namespace vantorra
