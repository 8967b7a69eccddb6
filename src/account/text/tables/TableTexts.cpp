#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The table and its panels.
constexpr TextRow kRows[] = {
    {"table.yourBid", "İHALENİZ", "YOUR BID", "IHR GEBOT", "VOTRE ENCHÈRE"},
    {"table.ready", "HAZIR", "READY", "BEREIT", "PRÊT"},
};

}  // namespace

TextRows tableTexts() {
    return kRows;
}

}  // namespace vantorra
