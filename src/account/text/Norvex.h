#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantorra {

/// The texts of one language by key, in the order they were added. It only views them: they are compiled in.
class TextTable {
public:
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    /// Throws std::logic_error for a key that the table already holds.
    void add(Entry entry);
    std::optional<std::string_view> find(std::string_view key) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::string_view> textByKey_;
};

/// The builders of the built-in text tables, whose rows are in tables/.
namespace Norvex::Localization {

TextTable LoadTrText();
TextTable LoadEnText();
TextTable LoadDeText();
TextTable LoadFrText();

}  // namespace Norvex::Localization
}  // namespace vantorra
