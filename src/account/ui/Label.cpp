/*
 * Words captions and writes them into labels. A caption stores a key or a function and yields text
 * only when asked, which is why a label keeps the caption and can word it again after a change of
 * language.
 */
#include "account/ui/Label.h"

#include "account/text/LocalizationManager.h"
#include "account/ui/Ui.h"

namespace vantorra {

Caption::Caption(const char* key) : key_(key) {}

std::string Caption::in(const Ui& ui) const {
    // A function wins over a key; with neither, the text is empty and nothing is looked up.
    if (wording_) return wording_();
    return key_.empty() ? std::string() : ui.text(key_);
}

Caption textKey(std::string key) {
    Caption caption;
    caption.key_ = std::move(key);
    return caption;
}

Caption verbatim(std::string text) {
    return [text = std::move(text)] { return text; };
}

Caption translated(const Ui& ui, std::string text) {
    const auto key = LocalizationManager::KeyByValue(ui.texts.table(), text);
    return key ? textKey(std::string(*key)) : verbatim(std::move(text));
}

Label::Label(NodeSetup setup, Ui& ui, Caption caption, const TextStyle& style)
    : Text(std::move(setup), caption.in(ui), style), ui_(ui), caption_(std::move(caption)) {
    ui.onLanguageChanged(*this, [this] { refresh(); });
}

void Label::setCaption(Caption caption) {
    caption_ = std::move(caption);
    refresh();
}

void Label::refresh() {
    setText(caption_.in(ui_));
}

}  // namespace vantorra
