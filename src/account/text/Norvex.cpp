/*
 * Builds one table per language from nine row sets by picking a single column of each row. A table
 * holds each entry twice: a vector keeps the order for scans, and a hash map answers lookups by
 * key. Both only view the row texts, which must outlive the table.
 */
#include "account/text/Norvex.h"

#include <stdexcept>
#include <string>

#include "account/text/tables/TextRows.h"

namespace vantorra {
namespace {

TextTable loadColumn(std::string_view TextRow::*language) {
    TextTable table;
    for (const TextRows rows : {namedTexts(), numberedTexts(), commonTexts(), loginTexts(), lobbyTexts(), roomTexts(),
                                tableTexts(), socialTexts(), shopTexts()})
        for (const TextRow& row : rows) table.add({row.key, row.*language});
    return table;
}

}  // namespace

void TextTable::add(Entry entry) {
    // The map is tried first, so a duplicate throws before entries_ changes.
    if (!textByKey_.emplace(entry.key, entry.text).second)
        throw std::logic_error("the text key \"" + std::string(entry.key) + "\" is defined twice");
    entries_.push_back(entry);
}

std::optional<std::string_view> TextTable::find(std::string_view key) const {
    const auto found = textByKey_.find(key);
    if (found == textByKey_.end()) return std::nullopt;
    return found->second;
}

namespace Norvex::Localization {

TextTable LoadTrText() {
    return loadColumn(&TextRow::tr);
}

TextTable LoadEnText() {
    return loadColumn(&TextRow::en);
}

TextTable LoadDeText() {
    return loadColumn(&TextRow::de);
}

TextTable LoadFrText() {
    return loadColumn(&TextRow::fr);
}

}  // namespace Norvex::Localization
}  // namespace vantorra
