#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The lobby and the settings.
constexpr TextRow kRows[] = {
    {"lobby.leaders", "LİDERLER", "LEADERS", "RANGLISTE", "CLASSEMENT"},
    {"lobby.shop", "MAĞAZA", "SHOP", "SHOP", "BOUTIQUE"},
    {"settings.title", "AYARLAR", "SETTINGS", "EINSTELLUNGEN", "RÉGLAGES"},
};

}  // namespace

TextRows lobbyTexts() {
    return kRows;
}

}  // namespace vantorra
