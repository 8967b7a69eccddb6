#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

// Chat, gifts, friends and leaderboards.
constexpr TextRow kRows[] = {
    {"social.chat", "SOHBET", "CHAT", "CHAT", "CHAT"},
};

}  // namespace

TextRows socialTexts() {
    return kRows;
}

}  // namespace vantorra
