// Feeds the server core what clients might send. An input is a script, a step a line: a letter, a digit that picks one
// of the links, and the rest.
//
//   m0{"op":…}          a message on a link      r0 / c0   open it anew, signed in to rooms / chat
//   n0                  open it anew, ungreeted  x0        close it
//   t0                  let a second pass        p0URL BODY / g0URL   an HTTP POST / GET
//
// "$" stands for the ticket of the link's account, and "@" for the id of the next one.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "server/Connection.h"
#include "server/Core.h"
#include "wire/Backend.h"

namespace vantorra::server {
namespace {

using namespace std::chrono_literals;
using wire::Value;

constexpr std::size_t linkCount = 6;
// Fewer than the links, so that links share accounts: links 0 and 3 both sign in as account 0.
constexpr std::size_t accountCount = 3;

// Unlike assert, this check stays in every build. The abort is what the fuzzer notices and reports
// together with the input.
void require(bool holds, std::string_view evidence) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", std::string(evidence).c_str());
    std::abort();
}

// A host without real time, threads or chance: the clock moves only when a script says so, and the
// random bytes follow from a fixed seed.
class FuzzHost final : public Host {
public:
    std::chrono::milliseconds uptime() const override { return elapsed; }
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) + elapsed;
    }
    void fillRandom(std::span<std::uint8_t> bytes) override {
        // The noise stays below 2^31, so the product fits in 64 bits, and it never becomes 0,
        // where it would stick. From the seed 1 it goes to 48271 and then 182605794, whose lowest
        // bytes are 143 and 226.
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>((noise_ = noise_ * 48271 % 0x7FFFFFFF));
    }
    void runOnDisk(Job job) override { job(); }
    void runAside(Job job) override { job(); }
    void post(Job job) override { posted_.push_back(std::move(job)); }
    // An error in the log counts as a failure of the core, whatever the script did to cause it.
    void log(LogLevel level, std::string_view message) override { require(level != LogLevel::Error, message); }

    void runPosted() {
        // The list is emptied before the first job runs, so a job may post another without
        // disturbing the loop. The new one waits for the next call.
        for (const Job& job : std::exchange(posted_, {})) job();
    }

    std::chrono::milliseconds elapsed{};

private:
    std::uint64_t noise_ = 1;
    std::vector<Job> posted_;
};

/// Checks that whatever goes out can be read, and that a room's traffic reaches only its members.
class FuzzLink final : public Peer {
public:
    explicit FuzzLink(Core& core) : connection_(core, *this) {}

    void receive(std::string_view text) {
        if (isOpen_) connection_.receive(text);
    }

    void send(const Outgoing& text) override {
        // Read under the limits meant for server messages, so a text that goes beyond them fails
        // as much as a malformed one.
        const auto message = wire::parseJson(*text, wire::serverMessageLimits);
        require(message.has_value(), *text);
        const std::string& op = (*message)["op"].text();
        if (op == wire::op::joined) {
            require(!isInRoom_ && wire::decodeRoom((*message)["room"]), *text);
            isInRoom_ = true;
        }
        // The joined message carries an actor too, and passes because the flag was set just above.
        // A left message needs the flag as well, so it is cleared only afterwards.
        if (op == wire::op::left || message->find("actor")) require(isInRoom_, *text);
        if (op == wire::op::left) isInRoom_ = false;
    }

    // Only marks the link. The call may come from inside connection_.receive, where destroying the
    // connection would pull it from under the running code.
    void close() override { isOpen_ = false; }

private:
    bool isOpen_ = true;
    bool isInRoom_ = false;
    // Declared last, so that it is built after the flags and destroyed before them: the connection
    // may call back into this link at either time.
    Connection connection_;
};

class Stage {
public:
    Stage() {
        for (std::size_t i = 0; i < accountCount; ++i) {
            const Value login = Value::Object{{"Kind", wire::identity::androidDevice},
                                              {"Identity", "device-" + std::to_string(i)},
                                              {"CreateAccount", true}};
            accounts_[i] = *wire::parseJson(ask({"POST", std::string(wire::path::login), "", "", wire::toJson(login)}));
            require(accounts_[i].find("SessionTicket"), "no login");
        }
    }

    void play(std::string_view script) {
        while (!script.empty()) {
            const std::string_view line = script.substr(0, script.find('\n'));
            // The last line may have no line break: for "x0" the length plus one is 3, cut to the
            // 2 that are left.
            script.remove_prefix(std::min(line.size() + 1, script.size()));
            // The character's code is taken modulo 6. As '0' is 48, the digits 0 to 5 pick their
            // own link and 6 picks link 0 again; the cast keeps bytes above 127 from giving a
            // negative index.
            if (line.size() >= 2) step(line[0], static_cast<unsigned char>(line[1]) % linkCount, line.substr(2));
        }
        // The shared stage plays many scripts, and each has to begin without links.
        for (auto& link : links_) link.reset();
    }

private:
    void step(char letter, std::size_t index, std::string_view rest) {
        auto& link = links_[index];
        const auto say = [&](std::string_view text) { link->receive(expand(text, index)); };
        // Letters not listed do nothing, so any bytes make a playable script. Opening a link that
        // is already open destroys the old one first, as emplace does.
        switch (letter) {
            case 'm': return link ? say(rest) : void();
            case 'x': return link.reset();
            case 'n': link.emplace(core_); return;
            case 'r':
                link.emplace(core_);
                say(R"({"op":"hello","protocol":1,"service":"rooms","version":"v"})");
                return say(R"({"op":"signIn","ticket":"$"})");
            case 'c': link.emplace(core_); return say(R"({"op":"hello","protocol":1,"service":"chat","ticket":"$"})");
            case 't': host_.elapsed += 1s; return core_.tick();
            case 'g': return request("GET", expand(rest, index), index);
            case 'p': return request("POST", expand(rest, index), index);
        }
    }

    // On link 4, "$" becomes the ticket of account 1 and "@" the id of account 2; on link 5, "@"
    // wraps round to account 0.
    std::string expand(std::string_view text, std::size_t index) const {
        std::string expanded;
        for (const char letter : text) {
            if (letter == '$')
                expanded += accounts_[index % accountCount]["SessionTicket"].text();
            else if (letter == '@')
                expanded += accounts_[(index + 1) % accountCount]["PlayFabId"].text();
            else
                expanded += letter;
        }
        return expanded;
    }

    void request(std::string method, const std::string& text, std::size_t index) {
        // Without a blank the whole text is the URL and the body is empty. With one, the body
        // starts at the blank itself: "/x {}" gives "/x" and " {}".
        const std::size_t blank = std::min(text.find(' '), text.size());
        ask({std::move(method), text.substr(0, blank), expand("Bearer $", index), "", text.substr(blank)});
    }

    std::string ask(wire::HttpRequest request) {
        wire::HttpResponse answer;
        core_.web().handle(std::move(request), [&](wire::HttpResponse response) { answer = std::move(response); });
        // The answer may depend on posted jobs, so they run before it is looked at. The callback
        // writes to a local variable and must not be called after this function returns.
        host_.runPosted();
        // A refusal is a fair answer to a senseless request; a status from internalError up is
        // not.
        require(answer.status >= wire::status::ok && answer.status < wire::status::internalError, answer.body);
        return answer.body;
    }

    FuzzHost host_;
    // Built after the host it refers to and before the links that refer to it, so that
    // destruction, in reverse, takes the links first and the host last.
    Core core_{host_, {.web = {.passwordCost = 1}, .maxUsers = linkCount - 1}};
    std::array<Value, accountCount> accounts_;
    std::array<std::optional<FuzzLink>, linkCount> links_;
};

// Looks for the two letters at the start of a line only, just where play takes them for a step;
// elsewhere in a message they do not count.
bool usesHttp(std::string_view script) {
    return script.starts_with('p') || script.starts_with('g') || script.find("\np") != std::string_view::npos ||
           script.find("\ng") != std::string_view::npos;
}

}  // namespace
}  // namespace vantorra::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantorra::server::Stage;
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    // Links leave nothing behind, so only a script that may write pays for a database of its own.
    static Stage shared;
    if (vantorra::server::usesHttp(script))
        Stage().play(script);
    else
        shared.play(script);
    return 0;
}
