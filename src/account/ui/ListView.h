#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "account/ui/Label.h"
#include "account/ui/ScrollViewPointerHandler.h"
#include "platform/engine/ScrollView.h"

namespace vantorra {

/// Scrolling rows, or in their place a "Spinner", or a "Message" that says why there are none.
class ListView : public Node {
public:
    /// With `onReload`, pulling the list down past its top calls it.
    ListView(NodeSetup setup, Ui& ui, std::function<void()> onReload = {});

    /// Builds `T(NodeSetup, args...)` as the last row, and takes the spinner or the message away.
    template <class T = Node, class... Args>
    T& addRow(std::string name, float height, Args&&... args) {
        T& row = rows().add<T>(std::move(name), {.size = {size().x, height}}, std::forward<Args>(args)...);
        restack();
        return row;
    }
    Node& rows() const { return view_.content(); }
    ScrollView& view() const { return view_; }
    /// Closes the gaps after rows were destroyed, hidden or reordered.
    void restack();

    // Each of these removes all rows.
    void clear();
    void showLoading();
    void showMessage(Caption message);

private:
    Label& message_;
    Node& spinner_;
    ScrollView& view_;
    std::optional<ScrollViewPointerHandler> pullToReload_;
};

}  // namespace vantorra
