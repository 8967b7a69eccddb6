#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The login screen and its dialogs.
constexpr TextRow kRows[] = {
    {"login.playAsGuest", "MİSAFİR OLARAK OYNA", "PLAY AS GUEST", "ALS GAST SPIELEN", "JOUER EN INVITÉ"},
};

}  // namespace

TextRows loginTexts() {
    return kRows;
}

}  // namespace vantorra
