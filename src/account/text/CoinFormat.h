#pragma once

#include <string>

namespace vantorra {

class LocalizationManager;

/// A coin amount with one decimal and the unit word of the current language: "12,4K", "1,5Mn".
std::string FormatBCoin(int bc_coin, const LocalizationManager& texts);

}  // namespace vantorra
