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
    /// In place of the size that goes with the coin's height.
    void setTypeSize(float size);
    const Label& label() const { return label_; }
    /// The width that shows the coin and the whole amount at the type's own size.
    float fullWidth() const;
    /// Places the coin and the amount again, after a change of size.
    void layOut();

private:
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
    /// Widens the pill, its right end staying in place, as far as the amount needs and `widest` allows; it is never
    /// narrower than it was made.
    void fitAmount(float widest);

private:
    CoinAmount& amount_;
    float narrowest_;
    bool hasPlus_;
};

}  // namespace vantorra
