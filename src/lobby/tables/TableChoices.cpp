/*
 * Turns the player's balance and the operator's price lists into the choices that the table panels
 * step through: the neighbouring game variant, the stakes on offer, and the bands of stakes to
 * search. The functions hold no state, so their results follow from the arguments alone.
 */
#include "lobby/tables/TableChoices.h"

#include <algorithm>

#include "account/RemoteSettings.h"

namespace vantorra {
namespace {

constexpr std::array panelOrder{GameMode::Ihaleli, GameMode::Ihalesiz, GameMode::Gommeli, GameMode::YeniEsli};
constexpr int highStakeDivisor = 3;

}  // namespace

std::optional<GameMode> neighbouringMode(GameMode mode, int step, bool isGommeliEnabled) {
    const auto position = std::ranges::find(panelOrder, mode) - panelOrder.begin() + step;
    // Stepping off either end gives nothing, and so would a mode that `panelOrder` lacks when
    // stepping forward.
    if (position < 0 || position >= std::ssize(panelOrder)) return std::nullopt;
    const GameMode neighbour = panelOrder[position];
    if (neighbour != GameMode::Gommeli || isGommeliEnabled) return neighbour;
    // The way forward ends before a disabled Gommeli; the way back passes over it.
    return step > 0 ? std::nullopt : neighbouringMode(neighbour, step, isGommeliEnabled);
}

std::vector<int> offeredStakes(int balance, const RemoteSettings& remote) {
    const std::vector<int>& prices = remote.selectablePricesList;
    if (prices.empty()) return {remote.MIN_START_COIN};
    // The search starts at the second price, which keeps the first whatever the balance, and stops
    // at the first price above the balance, so the list has to be ascending. With prices 100, 500,
    // 2000 and a balance of 700 it offers 100 and 500.
    return {prices.begin(), std::find_if(prices.begin() + 1, prices.end(), [&](int price) { return price > balance; })};
}

std::vector<StakeBand> stakeBands(int balance, const RemoteSettings& remote) {
    const std::vector<int>& starts = remote.selectablePricesList_SearchRoom;
    std::vector<StakeBand> bands{{remote.MIN_START_COIN, balance}};
    for (std::size_t i = 1; i < starts.size() && starts[i] <= balance; ++i) {
        // A band ends where the next begins, but never above the balance. With starts 100, 500,
        // 2000 and a balance of 1200, the only band after the first is 500 to 1200. The loop
        // condition keeps `starts[i]` at or below the balance, as std::clamp requires.
        const int end = i + 1 < starts.size() ? starts[i + 1] : balance;
        bands.push_back({starts[i], std::clamp(end, starts[i], balance)});
    }
    return bands;
}

bool isHighStake(int stake, int balance, const RemoteSettings& remote) {
    return stake >= balance / highStakeDivisor && stake >= remote.MIN_START_COIN;
}

}  // namespace vantorra
