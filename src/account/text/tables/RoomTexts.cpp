#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// Opening and searching tables, tournaments and the prize wheel.
constexpr TextRow kRows[] = {
    {"rooms.openTable", "MASA AÇ", "OPEN TABLE", "TISCH ÖFFNEN", "OUVRIR UNE TABLE"},
    {"wheel.spin", "ÇEVİR", "SPIN", "DREHEN", "TOURNER"},
};

}  // namespace

TextRows roomTexts() {
    return kRows;
}

}  // namespace vantorra
