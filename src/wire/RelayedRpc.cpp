#include "wire/RelayedRpc.h"

#include <array>
#include <charconv>

#include "wire/Protocol.h"

namespace vantorra::wire {
namespace {

/// Whole numbers of up to this many digits fit an `int64_t` whatever they are; longer ones are left to the parser.
constexpr std::size_t safeDigits = 18;

/// Reads values in the one form that `toJson` gives them, and stops at anything else.
class CanonicalScanner {
public:
    CanonicalScanner(std::string_view text, std::size_t maxDepth) : text_(text), maxDepth_(maxDepth) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool take(char expected) {
        if (at_ == text_.size() || text_[at_] != expected) return false;
        ++at_;
        return true;
    }

    /// A string without escapes; the view holds its quotes.
    std::optional<std::string_view> string() {
        const std::size_t start = at_;
        if (take('"')) {
            at_ += plainLength(text_.substr(at_));
            if (take('"')) return text_.substr(start, at_ - start);
        }
        at_ = start;
        return std::nullopt;
    }

    /// An array of what an rpc may carry: null, booleans, whole numbers, strings and such arrays.
    std::optional<std::string_view> arguments(std::size_t depth) {
        const std::size_t start = at_;
        if (depth > maxDepth_ || !take('[')) return std::nullopt;
        if (!take(']')) {
            do {
                if (!scalar() && !arguments(depth + 1)) return std::nullopt;
            } while (take(','));
            if (!take(']')) return std::nullopt;
        }
        return text_.substr(start, at_ - start);
    }

    std::optional<bool> boolean() {
        if (word("true")) return true;
        if (word("false")) return false;
        return std::nullopt;
    }

private:
    bool word(std::string_view expected) {
        if (!text_.substr(at_).starts_with(expected)) return false;
        at_ += expected.size();
        return true;
    }

    bool scalar() { return word("null") || boolean() || string() || wholeNumber(); }

    bool wholeNumber() {
        const std::size_t start = at_;
        take('-');
        const std::size_t digits = text_.find_first_not_of("0123456789", at_);
        const std::size_t count = (digits == std::string_view::npos ? text_.size() : digits) - at_;
        // `toJson` writes no leading zero, and no "-0".
        if (count == 0 || count > safeDigits || (text_[at_] == '0' && (count > 1 || at_ > start))) {
            at_ = start;
            return false;
        }
        at_ += count;
        return true;
    }

    std::string_view text_;
    std::size_t maxDepth_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<RpcText> scanRpc(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes || limits.maxDepth < 2) return std::nullopt;
    CanonicalScanner scanner(text, limits.maxDepth);
    RpcText rpc;
    bool hasOp = false, hasOthersOnly = false;
    if (!scanner.take('{')) return std::nullopt;
    do {
        const auto key = scanner.string();
        if (!key || !scanner.take(':')) return std::nullopt;
        // A key that comes twice is left to the parser, which keeps the last.
        if (*key == R"("op")" && !hasOp) {
            hasOp = scanner.string() == R"("rpc")";
            if (!hasOp) return std::nullopt;
        } else if (*key == R"("method")" && rpc.method.empty()) {
            const auto method = scanner.string();
            if (!method || method->size() < 3 || method->size() > maxNameBytes + 2) return std::nullopt;
            rpc.method = *method;
        } else if (*key == R"("args")" && rpc.args.empty()) {
            const auto args = scanner.arguments(2);
            if (!args) return std::nullopt;
            rpc.args = *args;
        } else if (*key == R"("othersOnly")" && !hasOthersOnly) {
            const auto flag = scanner.boolean();
            if (!flag) return std::nullopt;
            rpc.isForOthersOnly = *flag;
            hasOthersOnly = true;
        } else {
            return std::nullopt;
        }
    } while (scanner.take(','));
    if (!scanner.take('}') || !scanner.atEnd() || !hasOp || rpc.method.empty() || rpc.args.empty()) return std::nullopt;
    return rpc;
}

std::string relayedRpc(const RpcText& rpc, int actor) {
    std::array<char, 16> digits;
    const std::string_view number(digits.data(), std::to_chars(digits.begin(), digits.end(), actor).ptr);
    std::string out;
    out.reserve(64 + rpc.args.size() + rpc.method.size());
    out.append(R"({"actor":)").append(number).append(R"(,"args":)").append(rpc.args);
    out.append(R"(,"method":)").append(rpc.method).append(R"(,"op":"rpc"})");
    return out;
}

}  // namespace vantorra::wire
