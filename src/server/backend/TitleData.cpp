/*
 * Reads a file of settings into a flat map of texts, and reports a file it cannot use by an
 * exception that names the path and the cause.
 */
#include "server/backend/TitleData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "wire/Json.h"

namespace vantorra::server {

TitleData loadTitleData(const std::string& path) {
    const auto problem = [&](std::string_view why) {
        return std::runtime_error(fmt::format("cannot use the title data {}: {}", path, why));
    };

    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so this one test
    // covers a file that did not open and an empty one.
    if (!(text << file.rdbuf())) throw problem("it is missing, empty or unreadable");

    std::string error;
    const auto document = wire::parseJson(text.view(), {}, &error);
    if (!document) throw problem(error);
    if (!document->asObject()) throw problem("it is not a JSON object");

    TitleData settings;
    for (const auto& [key, value] : document->members()) {
        if (!value.asString() && !value.asDouble() && !value.asObject())
            throw problem(wire::toJson(key) + " must be a text, a number or a record");
        // A text is stored without its JSON quotes, while a record stays JSON that its reader must
        // parse again.
        settings[key] = value.asString() ? value.text() : wire::toJson(value);
    }
    return settings;
}

}  // namespace vantorra::server
