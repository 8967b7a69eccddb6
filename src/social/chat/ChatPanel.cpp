/*
 * Draws the frame of quick-chat sentences: a strip of tab buttons, and below it the sentences of
 * the chosen page in two columns. A tab tap rebuilds the sentence buttons, and a sentence tap only
 * passes its page and place to onSentence_, so closing the panel afterwards is up to the receiver.
 * Opening and closing share one toggle, which drives the frame's scale and the panel's fade
 * together.
 */
#include "social/chat/ChatPanel.h"

#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"
#include "social/chat/Sentences.h"

namespace vantorra {
namespace {

constexpr Seconds fadetime = 300ms;
constexpr Vec2 frameSize{theme::dialogWidth, 440};
constexpr float tabsY = 62;
constexpr Vec2 tabSize{122, theme::touchSize};
constexpr float tabStep = 132;
constexpr float firstTabX = 89;
constexpr const char* tabIcons[sentencePages] = {"icons/chat", "icons/smile", "icons/cards", "icons/friends"};

constexpr Vec2 sentenceSize{296, 88};
constexpr Vec2 sentenceStep{308, 100};
constexpr float firstSentenceY = 166;
constexpr TextStyle sentenceText{.size = 24, .weight = Weight::Bold, .wrap = true, .lineHeight = 1.15f};

Node& addFrame(Node& panel, float bottom, std::function<void()> onTapBeside) {
    // Covers the whole panel behind the frame, so a tap outside closes it. The face blocks input,
    // which keeps taps between the frame's own buttons from reaching this one.
    panel.add<Button>("Beside", fillParent(), std::move(onTapBeside));
    Node& frame = panel.add("Frame", {{0, bottom - frameSize.y / 2}, frameSize});
    frame.add<Box>("Shadow", {.at = {0, 12}, .size = {32, 32}, .stretch = Stretch::Both}, theme::shadowBox);
    frame.add<Box>("Face", fillParent(), theme::dialogBox).setBlocksInput(true);
    // Scaled to nothing from the start, in step with isOpen_ being false.
    frame.setScale(0);
    return frame;
}

}  // namespace

ChatPanel::ChatPanel(NodeSetup setup, Ui& ui, float bottom, OnSentence onSentence)
    : Node(std::move(setup)),
      ui_(ui),
      onSentence_(std::move(onSentence)),
      frame_(addFrame(*this, bottom, [this] { close(); })),
      chatTabs(frame_.add("chatTabs", fillParent())) {
    addTabButtons();
    frame_
        .add<IconButton>("Close", {.at = {-56, tabsY}, .anchor = Anchor::TopRight}, ui, IconKind::Plain, "icons/close",
                         [this] { close(); })
        .icon()
        .setColor(theme::quiet);
    // Comes after addTabButtons, because it restyles a button for every page and would index an
    // empty vector before.
    ChangeChatTab(0);
    ui.fades.addPanel(FadePanel::Chat, {*this, fadetime, fadetime});
}

void ChatPanel::addTabButtons() {
    Node& strip = frame_.add("chatTabButtons", fillParent());
    for (int page = 0; page < sentencePages; ++page) {
        const Place place{{firstTabX + tabStep * static_cast<float>(page), tabsY}, tabSize, Anchor::TopLeft};
        auto& button = strip.add<ClickButton>(std::to_string(page), place, ui_, [this, page] { ChangeChatTab(page); });
        chatTabButtons.push_back({&button.add<Box>("Face", fillParent(4), theme::pillBox),
                                  &button.add<Image>("Icon", {.size = {38, 38}}, tabIcons[page])});
    }
}

void ChatPanel::ChangeChatTab(int page) {
    for (int tab = 0; tab < sentencePages; ++tab) {
        chatTabButtons[tab].face->setStyle(tab == page ? theme::goldBox : theme::pillBox);
        chatTabButtons[tab].icon->setColor(tab == page ? theme::ink : theme::quiet);
    }
    // The tab buttons hang on a node of their own, so emptying this one does not destroy the
    // button whose tap is being handled.
    chatTabs.destroyChildren();
    for (int id = 0; id < sentenceCount(page); ++id) {
        // Even ids go left and odd ones right: id 3 is in row 1, at x 154 and y 266.
        const int row = id / 2;
        const Vec2 at{sentenceStep.x * (id % 2 == 0 ? -0.5f : 0.5f),
                      firstSentenceY + sentenceStep.y * static_cast<float>(row)};
        chatTabs
            .add<TextButton>(std::to_string(id), {at, sentenceSize, Anchor::Top}, ui_, ButtonKind::Tile,
                             *sentence(page, id), [this, page, id] { onSentence_(page, id); })
            .label()
            .setStyle(sentenceText);
    }
}

void ChatPanel::OpenCloseChatPanel() {
    // Flipped first, since the scale and the fade below both read the new state.
    isOpen_ = !isOpen_;
    tweens_.restart("scale").append(scaleTo(frame_, isOpen_ ? 1 : 0, fadetime));
    if (isOpen_)
        ui_.fades.OnEnableEvent(FadePanel::Chat);
    else
        ui_.fades.OnDisableEvent(FadePanel::Chat);
}

void ChatPanel::close() {
    // The check matters: without it, closing a closed panel would open it.
    if (isOpen_) OpenCloseChatPanel();
}

}  // namespace vantorra
