/*
 * Splits and joins texts whose fields are read by position.
 */
#include "social/Fields.h"

#include <algorithm>
#include <iterator>

namespace vantorra {

// Starting with one empty field makes "" give one field and "a//b" give "a", "" and "b".
Fields splitFields(std::string_view text, char separator) {
    Fields fields(1);
    for (const char character : text) {
        if (character == separator)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

// "A/B" and "C" become "A-B/C".
std::string joinFields(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view field : fields) {
        std::ranges::replace_copy(field, std::back_inserter(text), '/', '-');
        text += '/';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace vantorra
