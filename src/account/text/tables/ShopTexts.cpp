#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// The shop, ads and support.
constexpr TextRow kRows[] = {
    {"shop.title", "MAĞAZA", "SHOP", "SHOP", "BOUTIQUE"},
};

}  // namespace

TextRows shopTexts() {
    return kRows;
}

}  // namespace vantorra
