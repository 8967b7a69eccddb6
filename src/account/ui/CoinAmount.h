#pragma once

#include <functional>

#include "account/ui/Label.h"

namespace vantorra {

/// A coin and, beside it, the gold "Amount". The coin is as high as the node, and the type goes with it.
class CoinAmount : public Node {
public:
    CoinAmount(NodeSetup setup, Ui& ui, Align align = Align::Centre);

    /// "5,000".
    void setAmount(long long coins);
    /// "5,0K".
    void setCompact(int coins);
    void setCaption(Caption caption);
    const Label& label() const { return label_; }

private:
    void layOut();

    const Ui& ui_;
    Align align_;
    Image& coin_;
    Label& label_;
};

/// A coin amount on a dark pill, about 60 units high. With `onPlus` it has the gold button "Plus" at its end.
class CoinPill : public Box {
public:
    CoinPill(NodeSetup setup, Ui& ui, std::function<void()> onPlus = {});

    CoinAmount& amount() const { return amount_; }

private:
    CoinAmount& amount_;
};

}  // namespace vantorra
