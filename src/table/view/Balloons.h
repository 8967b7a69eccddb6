#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Tasks.h"
#include "rules/Slot.h"
#include "rules/Trump.h"

namespace vantorra {

class Caption;
class Ui;
struct TableGeometry;

/// Marks what the table tells the player in its middle, a notice or its arrow, which a chat balloon keeps clear of.
inline constexpr auto tableNoticeTag = "TableNotice";

/// Where a chat balloon may stand: beside its seat, clear of what the table must keep in view.
struct BalloonRoom {
    /// All that the seat shows, its picture first, and the middle of the picture, at which the tail points.
    std::vector<Rect> seat;
    Vec2 picture;
    /// What the player reads the table by: the seats, the places of the trick, the signs on the table's line, the
    /// notices in its middle with their arrows, and the banners over it.
    std::vector<Rect> read;
    /// The buttons on the table, the cards of the own and the open hand among them, which a balloon covers before
    /// anything that is read.
    std::vector<Rect> controls;
};

/// The text key of a suit's name.
const char* suitTextKey(Suit suit);

/// What the seats say, in speech balloons that fade in, stay a moment and remove themselves.
class Balloons : public Node {
public:
    Balloons(NodeSetup setup, Ui& ui, const TableGeometry& geometry);

    /// Without it, a chat balloon stands where a bid would.
    std::function<BalloonRoom(Slot)> roomForChat;

    void showBid(Slot slot, int bid);
    void showPass(Slot slot);
    void showTrump(Slot slot, Trump trump);
    /// Any words, for `destroyTime`. A seat's new balloon takes the place of its last one.
    Node& say(Slot slot, Caption words, Seconds destroyTime);
    /// What a player says: beside his seat, where it covers neither a seat nor the trick, for `destroyTime`. While it
    /// stands, a notice or anything else that is read and comes under it makes the chat balloons be placed anew.
    Node& chat(Slot slot, Caption words, Seconds destroyTime);
    /// Places the chat balloons still shown beside their seats again, after what they keep clear of has moved.
    void placeChatsAnew();
    /// What arrives when another client creates a balloon over the network: it shows nothing, and goes by itself.
    void addBareCopy();

    /// Removes the oldest bid or trump balloon, if there is one.
    void removeOne();
    void ClearBalloons() { destroyChildren(); }

private:
    /// What balloons cover, to be made least in this order: words cut short, or no room beside the seat at all; what
    /// is read; the buttons.
    using Coverage = std::array<float, 3>;
    /// What a chat balloon was placed among: how many things were read on the table, and how many of them it covers.
    struct Among {
        std::size_t read = 0;
        std::size_t covered = 0;
    };
    /// Whether the balloons have room beside their seats, their words whole, and cover nothing that is read.
    static bool leavesReadInSight(const Coverage& covered);

    void announce(Slot slot, Caption words);
    /// Places the chat balloons anew once what is read on the table has changed and one of them covers more of it
    /// than where it was placed; ends when none stands.
    void keepWhatIsReadInSight();
    /// Places every chat balloon afresh, the seats in turn from the `first` of `slots`, each clear of those placed
    /// before it.
    Coverage placeChatsInTurn(std::size_t first);
    /// Beside its seat, clear of the balloons of the `others` that are set as well as of the table.
    Coverage placeChat(Node& balloon, Slot slot, const PerSlot<bool>& others);
    /// Sets the words in the box, of those that hold them whole unless `mayCut`, and stands the balloon in the place
    /// beside its seat that covers the least; what it covers of what is read and of the buttons, or nothing where no
    /// place fits on the screen.
    std::optional<std::vector<float>> placeBeside(Node& balloon, Slot slot, const BalloonRoom& room, bool mayCut);
    /// No room beside the seat: where a bid would stand, in words of the usual size.
    void placeWhereABidStands(Node& balloon, Slot slot);

    Ui& ui_;
    const TableGeometry& geometry_;
    PerSlot<Handle<Node>> latest_;
    PerSlot<Among> placedAmong_{};
    Tasks tasks_{*this};
};

}  // namespace vantorra
