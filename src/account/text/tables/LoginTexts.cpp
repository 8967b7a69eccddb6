/*
 * Supplies the sign-in and version texts as the fourth row set for loadColumn, which takes one
 * column per language. Long texts are split into adjacent literals that the compiler joins with
 * nothing between them, so the space at the end of a piece is part of the sentence. The commas
 * alone separate languages. Were the one after "DAHA SONRA" dropped, Turkish would read "DAHA
 * SONRALATER", English would show "SPÄTER", German "PLUS TARD", and the French field would be left
 * without an initialiser.
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The login screen and its dialogs.
constexpr TextRow rows[] = {
    {"login.playAsGuest", "MİSAFİR OLARAK OYNA", "PLAY AS GUEST", "ALS GAST SPIELEN", "JOUER EN INVITÉ"},
    {"login.withFacebook", "FACEBOOK İLE BAĞLAN", "CONNECT WITH FACEBOOK", "MIT FACEBOOK VERBINDEN",
     "SE CONNECTER AVEC FACEBOOK"},
    {"login.withApple", "APPLE İLE GİRİŞ YAP", "SIGN IN WITH APPLE", "MIT APPLE ANMELDEN", "SE CONNECTER AVEC APPLE"},
    {"login.newVersion", "YENİ SÜRÜM", "NEW VERSION", "NEUE VERSION", "NOUVELLE VERSION"},
    {"login.updateOffered", "Oyunun yeni bir sürümü çıktı. Şimdi güncellemek ister misiniz?",
     "A new version of the game is out. Would you like to update now?",
     "Eine neue Version des Spiels ist da. Möchten Sie jetzt aktualisieren?",
     "Une nouvelle version du jeu est disponible. Voulez-vous l'installer maintenant ?"},
    {"login.updateRequired", "Bu sürüm artık desteklenmiyor. Oynamaya devam etmek için lütfen oyunu güncelleyin.",
     "This version is no longer supported. Please update the game to keep playing.",
     "Diese Version wird nicht mehr unterstützt. Bitte aktualisieren Sie das Spiel, um weiterzuspielen.",
     "Cette version n'est plus prise en charge. Mettez le jeu à jour pour continuer à jouer."},
    {"login.later", "DAHA SONRA", "LATER", "SPÄTER", "PLUS TARD"},
    {"login.banned", "Bu hesap engellendi. Artık bu hesapla oynayamazsınız.",
     "This account has been banned. You can no longer play with it.",
     "Dieses Konto wurde gesperrt. Sie können damit nicht mehr spielen.",
     "Ce compte a été banni. Vous ne pouvez plus jouer avec."},
    {"signIn.title", "GİRİŞ YAP", "SIGN IN", "ANMELDEN", "CONNEXION"},
    {"signIn.inPlaceOfFacebook",
     "Bu giriş Facebook'a değil, bu oyun sunucusuna aittir. Facebook şifrenizi girmeyin. Yeni bir e-posta adresiyle "
     "yeni hesap açılır.",
     "This is this game server's own sign-in, not Facebook's. Do not enter your Facebook password. A new e-mail "
     "address opens a new account.",
     "Dies ist die eigene Anmeldung dieses Spielservers, nicht die von Facebook. Geben Sie nicht Ihr Facebook-Passwort "
     "ein. Eine neue E-Mail-Adresse eröffnet ein neues Konto.",
     "Cette connexion est propre à ce serveur de jeu, sans lien avec Facebook. N'entrez pas votre mot de passe "
     "Facebook. Une nouvelle adresse e-mail crée un compte."},
    {"signIn.inPlaceOfApple",
     "Bu giriş Apple'a değil, bu oyun sunucusuna aittir. Apple şifrenizi girmeyin. Yeni bir e-posta adresiyle yeni "
     "hesap açılır.",
     "This is this game server's own sign-in, not Apple's. Do not enter your Apple password. A new e-mail address "
     "opens a new account.",
     "Dies ist die eigene Anmeldung dieses Spielservers, nicht die von Apple. Geben Sie nicht Ihr Apple-Passwort ein. "
     "Eine neue E-Mail-Adresse eröffnet ein neues Konto.",
     "Cette connexion est propre à ce serveur de jeu, sans lien avec Apple. N'entrez pas votre mot de passe Apple. Une "
     "nouvelle adresse e-mail crée un compte."},
    {"signIn.email", "E-posta adresi", "E-mail address", "E-Mail-Adresse", "Adresse e-mail"},
    {"signIn.password", "Şifre", "Password", "Passwort", "Mot de passe"},
    {"signIn.name", "Ad soyad (yalnızca ilk girişte)", "Full name (first time only)", "Name (nur beim ersten Mal)",
     "Nom complet (la première fois)"},
    {"signIn.invalidEmail", "Lütfen geçerli bir e-posta adresi girin.", "Please enter a valid e-mail address.",
     "Bitte geben Sie eine gültige E-Mail-Adresse ein.", "Veuillez saisir une adresse e-mail valide."},
    {"signIn.passwordTooShort", "Şifre en az 6 karakter olmalıdır.", "The password needs at least 6 characters.",
     "Das Passwort braucht mindestens 6 Zeichen.", "Le mot de passe doit compter au moins 6 caractères."},
    {"signIn.wrongPassword", "Şifre bu adrese ait değil.", "That is not the password of this address.",
     "Das Passwort passt nicht zu dieser Adresse.", "Ce mot de passe ne correspond pas à cette adresse."},
    {"signIn.tooManyTries", "Çok fazla deneme oldu. Biraz bekleyip yeniden deneyin.",
     "Too many tries. Wait a little, then try again.",
     "Zu viele Versuche. Warten Sie kurz und versuchen Sie es erneut.",
     "Trop d'essais. Attendez un peu, puis réessayez."},
    {"signIn.wrongPasswordOrNew", "Şifre yanlış ya da adres yeni: o zaman adınızı da girin.",
     "Wrong password, or a new address: then enter your name too.",
     "Falsches Passwort oder neue Adresse: dann auch Ihren Namen eingeben.",
     "Mot de passe erroné, ou adresse nouvelle : saisissez alors aussi votre nom."},
};

}  // namespace

// The array is in an unnamed namespace, so other sources reach it only through this function, and
// each of them can call its own array rows without a clash at link time. A new row needs a key
// that no other set uses, and all four texts. Its place does not affect lookups by key, only the
// order of entries(). Some facts are written into the texts and change by hand in each language:
// "signIn.passwordTooShort" names the minimum of 6 four times, and "signIn.inPlaceOfFacebook" and
// "signIn.inPlaceOfApple" say the same for two providers.
TextRows loginTexts() {
    return rows;
}

}  // namespace vantorra
