#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Tweens.h"

namespace vantorra {

class Box;
class Image;
class Ui;

/// The quick-chat sentences, on four pages. The buttons are "chatTabButtons/<page>" and "chatTabs/<sentence>".
class ChatPanel : public Node {
public:
    using OnSentence = std::function<void(int page, int sentenceID)>;

    /// It stands over the world's `bottom`, and leaves the cards below in view. A tap beside it closes it.
    ChatPanel(NodeSetup setup, Ui& ui, float bottom, OnSentence onSentence);

    bool isOpen() const { return isOpen_; }
    void OpenCloseChatPanel();
    void close();

private:
    struct TabButton {
        Box* face;
        Image* icon;
    };

    void addTabButtons();
    void ChangeChatTab(int page);

    Ui& ui_;
    OnSentence onSentence_;
    Node& frame_;
    Node& chatTabs;
    std::vector<TabButton> chatTabButtons;
    Tweens tweens_{*this};
    bool isOpen_ = false;
};

}  // namespace vantorra
