#pragma once

#include <vector>

#include "platform/engine/Tweens.h"
#include "table/view/TableGeometry.h"

namespace vantorra {

class Ui;

/// The notices and the bobbing arrows that say who is choosing the dummy's card.
class PartnerHints : public Node {
public:
    PartnerHints(NodeSetup setup, Ui& ui, const TableGeometry& geometry);

    /// For the dummy: his partner plays for him.
    void OpenPlayerEsNotification();
    /// For the declarer: he is to play from the open row, which reaches `depth` below its lower edge.
    void OpenPlayerEsNotificationYourTurn(float depth);
    /// For a defender: the dummy's next card comes from his open column.
    void pointAtDummyCards(Slot dummy);
    void closeAll();

private:
    void fadeIn(Node& hint, Seconds duration);
    void bob(Node& arrow, Vec2 from);

    const TableGeometry& geometry_;
    Node& playerEsNotification;
    Node& playerEsNotification_YourTurn;
    const Vec2 yourTurnPos_;
    Node& playerEsArrow;
    Node& sideArrow_;
    std::vector<Node*> open_;
    Tweens tweens_{*this};
};

}  // namespace vantorra
