/*
 * Passes chat messages between live links. Each link has a session that enters it under its
 * account's name in `devices_`, and under each subscribed channel in `subscribers_`; its
 * destructor takes it out again. Private messages are sent through the first, channel messages
 * through the second, and both consult the block lookup before delivery. The service must outlive
 * its sessions, which hold a reference to it.
 */
#include "server/chat/ChatService.h"

#include <array>
#include <set>

#include "server/NameRule.h"

namespace vantorra::server {

using wire::Refusal;
using wire::Value;

namespace {

constexpr std::size_t maxSubscriptions = 16;

constexpr std::string_view invitation = "GameInvitation/";
/// What the game answers, unseen, to an invitation from one whom its player has blocked.
constexpr std::string_view refusedInvitation = "GameReject";

/// The field of a private message that names its sender to its reader, by the message's head; 0 for none. The heads
/// are tried in this order, as one may begin another.
std::size_t nameFieldOf(std::string_view text) {
    // Fields are counted with the head as 0: in "FriendRequest/Ann" the name is field 1, while an
    // invitation has one more field before it.
    constexpr std::array<std::pair<std::string_view, std::size_t>, 4> heads = {{
        {invitation, 2},
        {"FriendRequestAccept/", 2},
        {"FriendRequestReject/", 1},
        {"FriendRequest/", 1},
    }};
    for (const auto& [head, field] : heads)
        if (text.starts_with(head)) return field;
    return 0;
}

/// Fields are joined by '/'; an empty name is a player who has none yet.
bool namesItsSenderFitly(std::string_view text) {
    std::size_t field = nameFieldOf(text);
    if (field == 0) return true;
    // Each round cuts off one field. "GameInvitation/x/Ann/y" becomes "x/Ann/y", then "Ann/y", and
    // the name is read up to the next slash.
    for (; field > 0; --field) {
        const std::size_t slash = text.find('/');
        // A message with too few fields names nobody, so there is no name to refuse.
        if (slash == std::string_view::npos) return true;
        text.remove_prefix(slash + 1);
    }
    const std::string_view name = text.substr(0, text.find('/'));
    return name.empty() || isFitName(name);
}

}  // namespace

class ChatService::ChatSession final : public Session {
public:
    ChatSession(ChatService& service, Peer& peer, std::string account)
        : service_(service), peer_(peer), account_(std::move(account)) {
        // `Audiences` keeps a pointer to the account, so it must be given the member, which lives
        // as long as the session, and not the constructor's parameter.
        service_.devices_.add(account_, peer_, account_);
    }

    ~ChatSession() override {
        // The destructor's body runs before the members are destroyed, so the listeners are gone
        // before the `account_` they point to.
        service_.devices_.remove(account_, peer_);
        for (const std::string& channel : channels_) service_.subscribers_.remove(channel, peer_);
    }

    const std::string& account() const override { return account_; }

    Verdict handle(std::string_view op, Value& request) override {
        if (op == wire::op::tell) return tell(request["to"], request["text"]);
        if (op == wire::op::subscribe) return subscribe(request["channel"]);
        if (op == wire::op::publish) return publish(request["channel"], request["message"]);
        return Refusal::Malformed;
    }

private:
    Verdict tell(const Value& to, const Value& text) {
        if (!wire::isName(to) || !text.asString() || !namesItsSenderFitly(text.text())) return Refusal::Malformed;
        const Outgoing message =
            outgoing(wire::message(wire::op::tell, {{"from", account_}, {"to", to}, {"text", text}}));
        // A blocked sender is not told: his own links get their copy as ever, and an invitation its refusal, as the
        // game would answer it unseen.
        const bool isBlocked = service_.hasBlocked_(to.text(), account_);
        if (!isBlocked) service_.devices_.send(to.text(), message);
        // The sender's other links get a copy, but not the link that sent it. For a message to
        // oneself the send above has already reached all of them, and a second would be a
        // duplicate.
        if (to.text() != account_) service_.devices_.send(account_, message, &peer_);
        // Comes after the copy, so that the sender's other links are sent the invitation before
        // its refusal.
        if (isBlocked) service_.answerForBlocker(to.text(), account_, text.text());
        return std::nullopt;
    }

    Verdict subscribe(const Value& channel) {
        if (!wire::isName(channel)) return Refusal::Malformed;
        // Checked before the limit, so repeating a subscription succeeds even with all 16 taken. A
        // second entry in the audience would deliver each message twice.
        if (channels_.contains(channel.text())) return std::nullopt;
        if (channels_.size() == maxSubscriptions) return Refusal::TooMany;
        channels_.insert(channel.text());
        service_.subscribers_.add(channel.text(), peer_, account_);
        return std::nullopt;
    }

    Verdict publish(const Value& channel, const Value& content) {
        // Since `subscribe` lets in only valid names, this test also turns away a malformed
        // channel.
        if (!channels_.contains(channel.text())) return Refusal::OutOfOrder;
        service_.subscribers_.send(
            channel.text(),
            outgoing(
                wire::message(wire::op::publish, {{"from", account_}, {"channel", channel}, {"message", content}})),
            nullptr, [&](const std::string& listener) { return !service_.hasBlocked_(listener, account_); });
        return std::nullopt;
    }

    ChatService& service_;
    Peer& peer_;
    std::string account_;
    std::set<std::string> channels_;
};

// Does not apply `maxLinksPerAccount`: the caller has to ask `isFullFor` first.
std::unique_ptr<Session> ChatService::admit(Peer& peer, std::string account) {
    return std::make_unique<ChatSession>(*this, peer, std::move(account));
}

void ChatService::answerForBlocker(const std::string& blocker, const std::string& sender, std::string_view text) {
    if (!text.starts_with(invitation)) return;
    devices_.send(sender, outgoing(wire::message(wire::op::tell,
                                                 {{"from", blocker}, {"to", sender}, {"text", refusedInvitation}})));
}

// The name must have an audience, as the iterator is used unchecked; sessions pass only names
// under which they added their link. An emptied audience is erased, so that names once used do not
// pile up.
void ChatService::Audiences::remove(const std::string& name, Peer& peer) {
    const auto audience = peers_.find(name);
    std::erase_if(audience->second, [&](const Listener& listener) { return listener.peer == &peer; });
    if (audience->second.empty()) peers_.erase(audience);
}

std::size_t ChatService::Audiences::size(const std::string& name) const {
    const auto audience = peers_.find(name);
    return audience == peers_.end() ? 0 : audience->second.size();
}

void ChatService::Audiences::send(const std::string& name, const Outgoing& message, const Peer* except,
                                  const std::function<bool(const std::string&)>& mayHear) const {
    const auto audience = peers_.find(name);
    if (audience == peers_.end()) return;
    // Goes through the live list, so `Peer::send` must not add or remove listeners of this
    // audience while the loop runs.
    for (const Listener& listener : audience->second)
        if (listener.peer != except && (!mayHear || mayHear(*listener.account))) listener.peer->send(message);
}

}  // namespace vantorra::server
