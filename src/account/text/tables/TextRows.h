#pragma once

#include <span>
#include <string_view>

namespace vantorra {

/// One key with its text in every language, so that no table can lack a key that another holds.
struct TextRow {
    std::string_view key;
    std::string_view tr;
    std::string_view en;
    std::string_view de;
    std::string_view fr;
};

using TextRows = std::span<const TextRow>;

TextRows namedTexts();
TextRows numberedTexts();
TextRows commonTexts();
TextRows loginTexts();
TextRows lobbyTexts();
TextRows roomTexts();
TextRows tableTexts();
TextRows socialTexts();
TextRows shopTexts();

}  // namespace vantorra
