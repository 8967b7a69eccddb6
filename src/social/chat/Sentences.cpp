/*
 * Holds the four pages of sentences and looks one up by page and place. Three pages give text keys
 * to be translated, while the faces are shown as written.
 */
#include "social/chat/Sentences.h"

#include <array>
#include <span>

#include "account/text/SceneKeys.h"

namespace vantorra {
namespace {

/// The page that is shown as it stands; the others hold text keys.
constexpr int facesPage = 1;

constexpr auto& sendableSentencesTab_0 = sceneKey::quickChatTab0;
constexpr const char* sendableSentencesTab_1[] = {":)", ":D", ";)", ":(", ":O", "<3"};
constexpr auto& sendableSentencesTab_2 = sceneKey::quickChatTab2;
constexpr const char* sendableSentencesTab_3[] = {"social.say.wellPlayed", "social.say.bravoPartner",
                                                  "social.say.sorry",      "social.say.goodLuck",
                                                  "social.say.niceTry",    "social.say.bye"};

// The order here is the page number that is sent, and each span keeps its own length, so pages may
// differ in size.
constexpr std::array<std::span<const char* const>, sentencePages> pages{sendableSentencesTab_0, sendableSentencesTab_1,
                                                                        sendableSentencesTab_2, sendableSentencesTab_3};

}  // namespace

int sentenceCount(int page) {
    return page >= 0 && page < sentencePages ? static_cast<int>(pages[page].size()) : 0;
}

std::optional<Caption> sentence(int page, int sentenceID) {
    // A page out of range counts zero sentences, so this one test guards both indexes. On page 1,
    // place 5 gives "<3" and place 6 nothing.
    if (sentenceID < 0 || sentenceID >= sentenceCount(page)) return std::nullopt;
    const char* entry = pages[page][sentenceID];
    return page == facesPage ? verbatim(entry) : Caption(entry);
}

}  // namespace vantorra
