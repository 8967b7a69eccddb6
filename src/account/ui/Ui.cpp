/*
 * Builds the scene's layers over the felt and answers what panels share: which dialog is in front,
 * where content may stand, and how texts and numbers read in the current language. Open dialogs
 * are found by walking the layers' children, so there is no separate list to keep in step. Texts
 * follow the language through callbacks, each tied to an owner, which `relabel` runs.
 */
#include "account/ui/Ui.h"

#include "account/text/CoinFormat.h"
#include "account/text/LocalizationManager.h"
#include "account/ui/Dialog.h"
#include "account/ui/Theme.h"
#include "platform/device/Locale.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

constexpr float widestTallRatio = 0.5f;

// 1080 by 2400 gives 0.45 and is tall; 1080 by 1920 gives 0.5625 and is not.
bool MatchWidthAndHeightIfItsAnIphone(float currentWidth, float currentHeight) {
    return currentWidth / currentHeight <= widestTallRatio;
}

std::string_view shownLanguage(const LocalizationManager& texts) {
    return languages[texts.languageIndex()];
}

}  // namespace

Ui::Ui(Engine& engine, LocalizationManager& texts, Audio& audio, const bool& isGameSound)
    : engine(engine), texts(texts), sound(audio, isGameSound), fades(engine) {
    Node& root = engine.root();
    root.add<Image>("Felt", fillParent(), "felt", ImageStyle{.fit = ImageFit::Cover});
    // In the order of `Layer`, whose values are the indexes into this array.
    layers_ = {&root.add("Screens", fillParent()), &root.add("Dialogs", fillParent()),
               &root.add("Banners", fillParent()), &root.add("Overlays", fillParent()),
               &root.add("Alerts", fillParent())};
}

Dialog* Ui::topDialog() const {
    Dialog* top = nullptr;
    // The walk goes from back to front and a later match replaces an earlier one, so the last open
    // dialog wins.
    for (const Node* layer : layers_)
        for (Node* node : layer->children())
            if (auto* dialog = dynamic_cast<Dialog*>(node); dialog && dialog->isOpen()) top = dialog;
    return top;
}

void Ui::showTopDialogAlone() {
    const Dialog* top = topDialog();
    for (const Node* layer : layers_)
        for (Node* node : layer->children())
            if (auto* dialog = dynamic_cast<Dialog*>(node)) dialog->setCovered(dialog != top && dialog->isOpen());
}

void Ui::CloseAllPanels() {
    for (Node* node : layer(Layer::Dialogs).children())
        if (dynamic_cast<PanelAnimator*>(node)) node->setActive(false);
}

bool Ui::isTallScreen() const {
    return MatchWidthAndHeightIfItsAnIphone(engine.screenSize().x, engine.screenSize().y);
}

Rect Ui::safeArea() const {
    // The area lies around the origin with its top at the smaller y: a height of 1600 runs from
    // -800 to 800, and on a tall screen from -740 to 770.
    Rect area = Rect::around({}, engine.canvasSize());
    if (isTallScreen()) {
        area.top += theme::tallTopInset;
        area.bottom -= theme::tallBottomInset;
    }
    return area;
}

Rect Ui::contentArea() const {
    Rect area = safeArea();
    area.top += theme::topBarHeight;
    area.bottom -= theme::bottomBarHeight;
    return area;
}

std::string Ui::text(std::string_view key) const {
    return texts.GetLocalizedText(key);
}

std::string Ui::number(long long value) const {
    return formatThousands(value, shownLanguage(texts));
}

std::string Ui::compactCoins(int coins) const {
    return FormatBCoin(coins, texts);
}

// `write` is only stored here, not run, so the owner has to set its first text itself.
void Ui::onLanguageChanged(Node& owner, std::function<void()> write) {
    // List rows come and go by the hundred: drop the dead before the vector would grow.
    if (writers_.size() == writers_.capacity())
        std::erase_if(writers_, [](const Writer& writer) { return !writer.owner; });
    writers_.push_back({owner, std::move(write)});
}

void Ui::relabel() {
    const std::vector<Writer> writers = writers_;  // a writer may build new labels
    // The owner is checked right before its call, as an earlier writer may have removed it.
    for (const Writer& writer : writers)
        if (writer.owner) writer.write();
}

}  // namespace vantorra
