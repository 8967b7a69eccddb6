/*
 * Supplies the ninth and last row set for loadColumn. Prefixes such as "shop." and "store." only
 * group the keys for readers, because find compares whole keys. "shop.percent" is a pattern, as
 * the place of the sign depends on the language: 20 gives "%20" in Turkish, "20%" in English, and
 * a gap before the sign in German and French. The lookup does not fill it in, so the "#" has to be
 * replaced after GetLocalizedText returns.
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The shop, ads and support.
constexpr TextRow rows[] = {
    {"shop.title", "MAĞAZA", "SHOP", "SHOP", "BOUTIQUE"},
    {"shop.free", "ÜCRETSİZ", "FREE", "GRATIS", "GRATUIT"},
    {"shop.noAds", "Her satın alma, oyunlar arasındaki reklamları kalıcı olarak kaldırır.",
     "Any purchase ends the ads between games.", "Jeder Kauf entfernt die Werbung zwischen den Spielen für immer.",
     "Tout achat supprime pour de bon les publicités entre les parties."},
    {"shop.restore", "GERİ YÜKLE", "RESTORE", "KÄUFE LADEN", "RESTAURER"},
    {"shop.processing", "Satın alma işleniyor...", "Processing your purchase...", "Ihr Kauf wird bearbeitet...",
     "Achat en cours..."},
    {"shop.delayed", "Ödemeniz alındı. Bağlantı kurulur kurulmaz çipleriniz hesabınıza eklenecek.",
     "Your payment went through. Your coins will be added once you are back online.",
     "Ihre Zahlung ist eingegangen. Ihr Gold wird gutgeschrieben, sobald die Verbindung wieder steht.",
     "Votre paiement a été reçu. Vos pièces seront créditées dès le retour de la connexion."},
    {"shop.congratulations", "TEBRİKLER!", "CONGRATULATIONS!", "GLÜCKWUNSCH!", "FÉLICITATIONS !"},
    {"shop.offer", "GÜNÜN FIRSATI", "OFFER OF THE DAY", "ANGEBOT DES TAGES", "OFFRE DU JOUR"},
    // The number takes the place of the "#".
    {"shop.percent", "%#", "#%", "# %", "# %"},
    {"shop.buy", "SATIN AL", "BUY", "KAUFEN", "ACHETER"},
    {"shop.pricesFailed", "Fiyatlar mağazadan alınamadı.", "The store's prices could not be loaded.",
     "Die Preise konnten nicht geladen werden.", "Impossible de charger les prix de la boutique."},

    {"store.title", "DENEME MAĞAZASI", "TEST STORE", "TEST-STORE", "BOUTIQUE D’ESSAI"},
    {"store.product", "Çip paketi", "Coin pack", "Goldpaket", "Lot de pièces"},
    {"store.noCharge", "Bu bir deneme satın almasıdır.\nSizden hiçbir ücret alınmaz.",
     "This is a test purchase.\nNo money is charged.", "Dies ist ein Testkauf.\nEs wird kein Geld abgebucht.",
     "Ceci est un achat d’essai.\nAucune somme n’est débitée."},
    {"store.confirm", "ONAYLA", "CONFIRM", "BESTÄTIGEN", "CONFIRMER"},

    {"ads.title", "REKLAM", "ADVERTISEMENT", "WERBUNG", "PUBLICITÉ"},
    {"ads.placeholder", "Bu, gerçek bir reklamın yerini tutan bir örnektir.", "A placeholder for a real ad.",
     "Dieser Platzhalter steht für eine echte Anzeige.", "Cet exemple tient lieu de vraie publicité."},
    {"ads.watchToEnd", "Çipleri kazanmak için sonuna kadar izleyin.", "Watch to the end to earn your coins.",
     "Sehen Sie bis zum Ende zu, um Ihr Gold zu erhalten.", "Regardez jusqu’au bout pour gagner vos pièces."},
    {"ads.closesSoon", "Oyun birazdan devam edecek.", "The game goes on in a moment.", "Gleich geht das Spiel weiter.",
     "Le jeu reprend dans un instant."},
    {"ads.getGame", "İNDİR", "GET THE GAME", "ZUM SPIEL", "TÉLÉCHARGER"},
    {"ads.otherGames", "DİĞER OYUNLARIMIZ", "OUR OTHER GAMES", "UNSERE ANDEREN SPIELE", "NOS AUTRES JEUX"},
    {"ads.news", "HABERLER", "NEWS", "NEUIGKEITEN", "ACTUALITÉS"},

    {"support.intro", "Bize yazın; size e-posta ile yanıt verelim.", "Write to us, and we will answer by e-mail.",
     "Schreiben Sie uns. Wir antworten per E-Mail.", "Écrivez-nous, nous vous répondrons par e-mail."},
    {"support.email", "E-posta adresiniz", "Your e-mail address", "Ihre E-Mail-Adresse", "Votre adresse e-mail"},
    {"support.message", "Mesajınız", "Your message", "Ihre Nachricht", "Votre message"},
    {"support.purchase", "Satın alma", "Purchase", "Kauf", "Achat"},
    {"support.fault", "Hata bildirimi", "Something is broken", "Fehlermeldung", "Signaler un problème"},
    {"support.suggestion", "Öneri", "Suggestion", "Vorschlag", "Suggestion"},
    {"support.other", "Diğer", "Other", "Sonstiges", "Autre"},
    {"support.sending", "Gönderiliyor...", "Sending...", "Wird gesendet...", "Envoi en cours..."},
    {"support.failed", "Mesajınız gönderilemedi. Bağlantınızı kontrol edip tekrar deneyin.",
     "Your message could not be sent. Check your connection and try again.",
     "Ihre Nachricht konnte nicht gesendet werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.",
     "Votre message n’a pas pu être envoyé. Vérifiez votre connexion et réessayez."},
    {"support.badWords", "Lütfen mesajınızda küfür kullanmayın.", "Please write your message without swear words.",
     "Bitte verzichten Sie in Ihrer Nachricht auf Schimpfwörter.", "Merci d’écrire votre message sans grossièretés."},
    {"report.sent", "Oyuncu şikâyet edildi. Teşekkürler.", "The player has been reported. Thank you.",
     "Der Spieler wurde gemeldet. Vielen Dank.", "Le joueur a été signalé. Merci."},
    {"report.failed", "Oyuncu şikâyet edilemedi.", "The player could not be reported.",
     "Der Spieler konnte nicht gemeldet werden.", "Le joueur n’a pas pu être signalé."},
};

}  // namespace

// Being last matters to a search by text: when an earlier set holds the same text, KeyByValue
// returns the earlier key. The order does not matter to a repeated key, which throws whichever set
// comes first. That exception already leaves the Turkish load, since trText is the first table
// that LocalizationManager builds and every column has the same keys. A further language needs one
// more text in each row here, a field in TextRow, a load function, a code in languages and a
// pointer at the same position in LocalizationManager::table().
TextRows shopTexts() {
    return rows;
}

}  // namespace vantorra
