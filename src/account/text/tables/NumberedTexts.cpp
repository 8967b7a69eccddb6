/*
 * Holds the second row set for loadColumn, under keys that end in a number. The number is only
 * part of the string: gaps have no effect on lookups and "textList_4" is the second row, so rows
 * can be added without renumbering. Renaming a key also means changing its constant in
 * SceneKeys.h, if it has one; keys 0 and 10 to 13 have none there. Line breaks inside a text are
 * part of it, so a search for "TISCH SUCHEN" matches "textList_34" and not "textList_8", whose two
 * words stand on two lines.
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// SceneKeys.h gives these keys readable names.
constexpr TextRow rows[] = {
    {"textList_0", "ile BAĞLAN", "CONNECT", "VERBINDEN", "SE CONNECTER avec"},
    {"textList_4",
     "Misafir girişi ile oynanan oyunların istatistikleri telefon ayarlarınız sıfırlandığında kaybolabilir.Lütfen Facebook ile bağlanın.",
     "Statistics of games played with guest entry may be lost when your phone settings are reset.Please connect with Facebook.",
     "Die Statistiken der Spiele, die Sie als Gast spielen, können verloren gehen, wenn Sie Ihr Handy zurücksetzen. Bitte melden Sie sich über Facebook an.",
     "Des statistiques des jeux joués avec l'entrée des invités peuvent être perdus lorsque vous réinitialisez vos paramètres de téléphone . Veuillez vous connecter avec Facebook."},
    {"textList_7", "MASA\nAÇ", "OPEN\nTABLE", "TISCH\nÖFFNEN", "TABLE\nOUVRIR"},
    {"textList_8", "MASA\nARA", "LOOK\nTABLE", "TISCH\nSUCHEN", "TABLE\nCHERCHER"},
    {"textList_9", "HEMEN OYNA", "PLAY NOW", "JETZT SPIELEN", "JOUER IMMEDIATEMENT"},
    {"textList_10", "İHALELİ", "AUCTION", "AUCTION", "AUCTION"},
    {"textList_11", "İHALESİZ", "SOLO", "SOLO", "SOLO"},
    {"textList_12", "EŞLİ", "DUO", "DUO", "DUO"},
    {"textList_13", "GÖMMELİ", "AUCTION 3Ps", "AUCTION 3Ps", "AUCTION 3Ps"},
    {"textList_16", "SERİ LÜTFEN!", "QUICK PLEASE!", "BITTE RASCHER!", "SERIE S'IL VOUS PLAÎT!"},
    {"textList_17", "SELAM", "HELLO!", "GRUSS", "SALUT"},
    {"textList_18", "İYİ OYUNLAR", "HAVE A NICE GAME!", "VIEL SPASS", "AMUSEZ-VOUS BİEN"},
    {"textList_19", "TEŞEKKÜRLER!", "THANKS!", "DANKE!", "MERCI!"},
    {"textList_20", "TÜH!", "OH SNAP!", "SCHADE!", "ZUT!"},
    {"textList_21", "BİR OYUN DAHA?", "ANOTHER GAME?", "NOCH EIN SPIEL?", "ENCORE UN JEU DE PLUS?"},
    {"textList_22", "ÇOK İYİ OYUNDU!", "VERY GOOD GAME!", "EIN SEHR GUTES SPIEL!", "C'ETAIT UN JEU TRÈS AMUSANT!"},
    {"textList_23", "ÇOK ŞANSSIZIM!", "I AM VERY UNLUCKY!", "ICH BIN EIN PECHVOGEL!", "JE SOUS TRES MALCHANCEUX!"},
    {"textList_24", "ÇIKIYORUM", "I'M LEAVING", "ICH TRETE AUS", "JE SORS"},
    {"textList_31", "TAMAM", "OK", "OK", "D’ACCORD"},
    {"textList_34", "MASA ARA", "SEARCH", "TISCH SUCHEN", "CHERCHER LA TABLE"},
    {"textList_36", "ARKADAŞLAR", "FRIENDS", "FREUNDE", "LES AMIS"},
    {"textList_37", "Yenilemek için kaydırınız!", "SLIDE TO REFRESH!", "Verschieben Sie um zu aktualisieren!",
     "Glissez pour rafrachir!"},
    {"textList_48", "OYUN DAVETİ", "GAME INVITATION", "SPIELEINLADUNG", "INVITATION DU JEU"},
    {"textList_49", "KABUL ET", "ACCEPT", "AKZEPTIEREN", "ACCEPTER"},
    {"textList_50", "REDDET", "DECLINE", "ABLEHNEN", "REFUSER"},
    {"textList_57", "UYARI!", "WARNING!", "WARNUNG!", "AVERTISSEMENT!"},
    {"textList_59", "GÜNCELLE", "UPDATE", "AKTUALISIEREN", "METTRE À JOUR"},
    {"textList_64", "DEVAM ET", "CONTINUE", "WEITER", "CONTINUER"},
    {"textList_67", "HEDİYE", "GIFT", "GESCHENK", "CADEAU"},
    {"textList_68", "YARDIM", "SUPPORT", "SUPPORT", "SOUTIEN"},
    {"textList_69", "EMİN MİSİNİZ?", "ARE YOU SURE?", "SIND SIE SICHER?", "ÊTES-VOUS SÛR?"},
    {"textList_77", "SÜRE DOLDU! BİLGİSAYAR SİZİN YERİNİZE OYNADI", "TIME OVER!THE COMPUTER PLAYED INSTEAD OF YOU",
     "DIE FRIST IST ABGELAUFEN! DER COMPUTER SPIELTE AN IHRE STELLE",
     "DURÉE EXPIRÉE! L’ORDINATEUR A JOUÉ À VOTRE PLACE"},
    {"textList_86", "BOTLARA KARŞI OYNADIĞINIZ İÇİN MASA BAŞLANGIÇ ÇİPİ 100'E DÜŞÜRÜLDÜ!",
     "STARTING COINS IS REDUCED TO 100 AS YOU PLAY AGAINST BOTS!",
     "WEIL SIE GEGEN DIE BOOTE SPIELEN WURDE IHR GOLD AM ANFANG AUF 100 STÜCKE REDUZIERT.",
     "LE DEBUT DE TABLE A ETE REDUIT A 100 OR, CAR VOUS JOUEZ CONTRE LES BOTS !"},
    {"textList_94", "OYUN\nMODU", "GAME\nMODE", "SPIEL\nMODUS", "JEU\nMODE"},
    {"textList_95", "ÇİP\nMİKTARI", "GOLD\nBET", "GOLD\nMENGE", "D'OR\nQUANTITÉ"},
    {"textList_102", "GÖNDER", "SEND", "SENDEN", "ENVOYER"},
    {"textList_108", "DİL", "LANGUAGE", "SPRACHE", "LANGUE"},
    {"textList_111", "ÇIKIŞ", "EXIT", "AUSGANG", "EXIT"},
    {"textList_120", "MASA OLUŞTURULAMADI. \nLÜTFEN TEKRAR DENEYİNİZ.",
     "THE TABLE CANNOT BE CREATED \n PLEASE TRY AGAIN.",
     "DIE TABELLE KANN NICHT ERSTELLT WERDEN \n BITTE VERSUCHEN SIE WIEDER.",
     "LA TABLE NE PEUT PAS ÊTRE CRÉÉE \n S'IL VOUS PLAÎT ESSAYER DE NOUVEAU."},
    {"textList_123", "İNDİRİM", "DISCOUNT", "RABATT", "REMISE"},
    {"textList_135", "MASA ARARKEN HATA OLUŞTU. LÜTFEN TEKRAR DENEYİNİZ.",
     "AN ERROR OCCURRED WHILE SEARCHING ROOM. PLEASE TRY AGAIN.",
     "EIN FEHLER BEIM SUCHEN DES RAUMES.BITTE VERSUCHE ES ERNEUT.",
     "UNE ERREUR EST SURVENUE LORS DE LA RECHERHE DANS LA SALLE. VEUILLEZ RÉESSAYER."},
};

}  // namespace

// Equal texts in different columns, such as "DUO" in English, German and French, never meet,
// because each language fills a table of its own. Within one language KeyByValue compares every
// character, including the kind of apostrophe: French "textList_31" has a curly one and
// "textList_16" a straight one. "textList_0" is a fragment whose neighbour changes sides, since
// the Turkish text follows a name and the French one leads up to it. In "textList_86" the amount
// of 100 is written into all four texts, and no lookup replaces it.
TextRows numberedTexts() {
    return rows;
}

}  // namespace vantorra
