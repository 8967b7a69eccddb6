#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/Peer.h"
#include "server/Session.h"

namespace vantorra::server {

/// Whether the first account has blocked the second.
using BlockLookup = std::function<bool(std::string_view accountId, std::string_view senderId)>;

/// Private messages between accounts, and public channels. Nothing is kept for those who are away, and nothing reaches
/// an account from one whom it has blocked.
class ChatService {
public:
    /// A message is copied to every link of its sender, so their number bounds the work that it makes.
    static constexpr std::size_t maxLinksPerAccount = 8;

    explicit ChatService(BlockLookup hasBlocked) : hasBlocked_(std::move(hasBlocked)) {}

    bool isFullFor(const std::string& account) const { return devices_.size(account) >= maxLinksPerAccount; }
    std::unique_ptr<Session> admit(Peer& peer, std::string account);

    /// Answers, on the blocker's behalf, a message that `sender` sent him unheard, by chat or by push: the blocker's
    /// game refuses an invitation unseen, and the refusal reaches every chat link of the sender.
    void answerForBlocker(const std::string& blocker, const std::string& sender, std::string_view text);

private:
    class ChatSession;

    /// Links, by the name under which they can be reached.
    class Audiences {
    public:
        /// `account`, the link's, must outlive its stay.
        void add(const std::string& name, Peer& peer, const std::string& account) {
            peers_[name].push_back({&peer, &account});
        }
        void remove(const std::string& name, Peer& peer);
        std::size_t size(const std::string& name) const;
        /// To every link under that name but `except`, whose account `mayHear` the message when it is given.
        void send(const std::string& name, const Outgoing& message, const Peer* except = nullptr,
                  const std::function<bool(const std::string& account)>& mayHear = {}) const;

    private:
        struct Listener {
            Peer* peer;
            const std::string* account;
        };
        std::map<std::string, std::vector<Listener>> peers_;
    };

    BlockLookup hasBlocked_;
    Audiences devices_;
    Audiences subscribers_;
};

}  // namespace vantorra::server
