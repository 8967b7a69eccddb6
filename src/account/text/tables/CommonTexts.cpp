/*
 * Supplies the third row set that loadColumn reads; each row gives a key, then its Turkish,
 * English, German and French text, and a repeated key makes loading throw std::logic_error.
 */
#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// Words that any panel may use.
constexpr TextRow rows[] = {
    {"common.cancel", "VAZGEÇ", "CANCEL", "ABBRECHEN", "ANNULER"},
    {"common.close", "KAPAT", "CLOSE", "SCHLIESSEN", "FERMER"},
    {"common.loadFailed", "Liste yüklenemedi. Lütfen tekrar deneyin.",
     "The list could not be loaded. Please try again.",
     "Die Liste konnte nicht geladen werden. Bitte versuchen Sie es erneut.",
     "Impossible de charger la liste. Veuillez réessayer."},
};

}  // namespace

TextRows commonTexts() {
    return rows;
}

}  // namespace vantorra
