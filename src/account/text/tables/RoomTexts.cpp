/*
 * Supplies the sixth row set for loadColumn. A lookup returns these texts as they are, so whoever
 * shows "rooms.highStake" has to put the amount in place of its {}, which stands at a different
 * point of the sentence in each language. The key " players joined!" starts with a space that
 * belongs to it; a lookup without that space does not find this row.
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// Opening and searching tables, tournaments and the prize wheel.
constexpr TextRow rows[] = {
    {"rooms.openTable", "MASA AÇ", "OPEN TABLE", "TISCH ÖFFNEN", "OUVRIR UNE TABLE"},
    {"rooms.table", "MASA", "TABLE", "TISCH", "TABLE"},
    {"rooms.join", "OTUR", "JOIN", "BEITRETEN", "REJOINDRE"},
    {"rooms.noTables", "Uygun masa bulunamadı.\nBaşka bir çip aralığı deneyin ya da hemen oynayın.",
     "No open table was found.\nTry other stakes, or play now.",
     "Kein offener Tisch gefunden.\nVersuchen Sie andere Einsätze oder spielen Sie sofort.",
     "Aucune table ouverte.\nEssayez d'autres mises ou jouez tout de suite."},
    {"rooms.highStake",
     "Bu masa {} çip ile oynanıyor. Bu, çiplerinizin büyük bir kısmı. Yine de oturmak istiyor musunuz?",
     "This table plays for {} coins, a large share of what you have. Join it anyway?",
     "An diesem Tisch geht es um {} Gold, einen großen Teil Ihres Guthabens. Trotzdem beitreten?",
     "La mise de cette table est de {} pièces, une grande part de votre or. La rejoindre quand même ?"},
    {"links.privacy", "GİZLİLİK", "PRIVACY", "DATENSCHUTZ", "VIE PRIVÉE"},
    {"links.share", "PAYLAŞ", "SHARE", "TEILEN", "PARTAGER"},
    {"tournament.title", "TURNUVA", "TOURNAMENT", "TURNIER", "TOURNOI"},
    {"tournament.groups", "GRUPLAR", "GROUPS", "GRUPPENPHASE", "POULES"},
    {"tournament.quarterFinals", "ÇEYREK FİNAL", "QUARTER-FINALS", "VIERTELFINALE", "QUARTS DE FINALE"},
    {"tournament.semiFinals", "YARI FİNAL", "SEMI-FINALS", "HALBFINALE", "DEMI-FINALES"},
    {"tournament.final", "FİNAL", "FINAL", "FINALE", "FINALE"},
    {"tournament.noneOpen", "Şu anda açık bir turnuva yok.", "No tournament is open right now.",
     "Zurzeit ist kein Turnier offen.", "Aucun tournoi n'est ouvert pour le moment."},
    {" players joined!", " oyuncu katıldı!", " players joined!", " Spieler sind dabei!", " joueurs inscrits !"},
    {"wheel.title", "GÜNLÜK ÖDÜL", "DAILY PRIZE", "TAGESGEWINN", "CADEAU DU JOUR"},
    {"wheel.hint", "Çarkı çevirin, bugünün çiplerini kazanın!", "Spin the wheel and win today's coins!",
     "Drehen Sie das Rad und gewinnen Sie Ihr tägliches Gold!", "Tournez la roue et gagnez votre or du jour !"},
    {"wheel.spin", "ÇEVİR", "SPIN", "DREHEN", "TOURNER"},
    {"wheel.collect", "TOPLA", "COLLECT", "EINSAMMELN", "RÉCUPÉRER"},
};

}  // namespace

// All four translations of " players joined!" keep the leading space, so a count can be set right
// in front: 12 gives "12 players joined!" in English and "12 Spieler sind dabei!" in German. A
// translation without the space would run into the number.
TextRows roomTexts() {
    return rows;
}

}  // namespace vantorra
