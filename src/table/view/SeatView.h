#pragma once

#include <string>
#include <vector>

#include "account/ui/Label.h"
#include "platform/engine/Tweens.h"
#include "rules/Slot.h"

namespace vantorra {

class Avatar;
class CoinAmount;
class Image;
struct TableViewHooks;

/// Who is shown in a seat; the finish panels show him the same way.
struct Sitter {
    std::string name;
    bool isBot = false;
    /// The bytes of his photo, if it has arrived.
    std::string photo;

    void paint(Avatar& avatar) const;
};

enum class SeatForm {
    Stacked,      ///< The name under the picture.
    Inline,       ///< The name beside it, on a pill.
    PictureOnly,  ///< For a seat that has made room for its open cards.
};

/// One seat's picture, timer ring, name, coins, badge, total and gift button, laid out around the picture.
class SeatView : public Node {
public:
    SeatView(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, Slot slot);

    void setForm(SeatForm form);

    void show(Sitter sitter);
    void showPhoto(std::string bytes);
    /// Fades the sitter out and the outline of a free place in.
    void showFree();
    /// Free at once.
    void reset();
    const Sitter& sitter() const { return sitter_; }

    CoinAmount& coins() const { return coins_; }
    /// The bid or the tricks, in gold for those with a contract to make. An empty caption hides the badge.
    void showStatus(Caption status, bool hasContract = false);
    void showTotal(std::string total);
    /// Floats `amount` up from the picture, and takes it away again.
    void showPayment(Caption amount);
    void clearDeal();

    /// The picture and its timer ring.
    Node& picture() const { return picture_; }
    Box& timerRing() const { return ring_; }
    Node& giftButton() const { return giftButton_; }
    /// The parent of the seat's gift, which so follows the seat wherever it moves.
    Node& giftHolder() const { return giftHolder_; }
    /// What the seat shows around the picture, the picture with it, that a balloon or a panel leaves in view, on the
    /// screen: the total by its digits, which have no box of their own. The gift button, a control like any other, is
    /// not among them.
    std::vector<Rect> shownParts() const;

private:
    void fadeSitterTo(float alpha);
    void fitBadge();

    Slot slot_;
    SeatForm form_ = SeatForm::Stacked;
    Sitter sitter_;
    Node& freePlace_;
    Node& widgets_;
    Box& plate_;
    Text& name_;
    CoinAmount& coins_;
    Node& picture_;
    Box& ring_;
    Avatar& avatar_;
    Node& giftButton_;
    Node& giftHolder_;
    Text& total_;
    Box& badge_;
    Label& status_;
    Image& contractIcon_;
    Box& payment_;
    Label& paymentText_;
    Tweens tweens_{*this};
};

}  // namespace vantorra
