#pragma once

#include <vector>

#include "account/ui/Dialog.h"

namespace vantorra {

/// The flag of the language at `index` of `languages`, and what its speakers call it.
std::string flagAsset(int index);
const char* languageName(int index);

/// The choice of language, with a button named by each language's code.
class LanguagePanel : public Dialog {
public:
    LanguagePanel(NodeSetup setup, Ui& ui);

private:
    void markLanguage(int index);

    /// The highlight of each row.
    std::vector<Node*> languageImages;
};

}  // namespace vantorra
