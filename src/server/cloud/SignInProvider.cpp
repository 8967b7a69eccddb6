#include "server/cloud/SignInProvider.h"

#include <algorithm>

#include "server/Call.h"
#include "server/store/Refusal.h"
#include "server/store/Secrets.h"
#include "server/store/Timestamp.h"

namespace vantorra::server {
namespace {

bool isBlank(unsigned char c) {
    return c <= ' ';
}

/// The words of `name`, with one blank between them.
std::string tidied(std::string_view name) {
    std::string words;
    for (const char c : name) {
        if (!isBlank(static_cast<unsigned char>(c)))
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    if (words.ends_with(' ')) words.pop_back();
    return words;
}

/// All digits, as ids in a Graph are.
std::string newUserId(Host& host) {
    constexpr std::size_t idBytes = 7;
    return std::to_string(std::stoull("1" + randomHex(host, idBytes), nullptr, 16));
}

std::string hashToken(std::string_view token) {
    return hashSecret("sign-in", token);
}

}  // namespace

PasswordCheck SignInProvider::prepare(std::string_view provider, std::string_view email, std::string_view name,
                                      std::string_view password) {
    requireEmailAddress(email);
    // No user has a password this short, so refusing it tells nothing of the address.
    if (lengthOf(password) < wire::minPasswordLength)
        throw Refusal(wire::error::passwordTooShort, "The password is too short.");
    PasswordCheck check{
        .provider = std::string(provider), .email = std::string(email), .password = std::string(password)};
    const wire::Value user = database_.row(
        "SELECT id, password_cost, password_salt, password_hash FROM sign_in_users WHERE email = ?", {email});
    if (!user.isNull()) {
        check.userId = user[0].text();
        check.stored = {user[1].asInt().value_or(0), user[2].text(), user[3].text()};
        return check;
    }
    check.newName = tidied(shownName(name, "Name"));
    check.stored = PasswordHash::salted(passwordCost_, host_);
    return check;
}

std::string SignInProvider::finish(const PasswordCheck& check) {
    std::string userId = check.userId;
    if (check.isNewUser()) {
        // Another sign-in may have registered the address meanwhile; then this one holds no password of it.
        const std::string newId = newUserId(host_);
        if (database_.execute("INSERT OR IGNORE INTO sign_in_users VALUES (?, ?, ?, ?, ?, ?)",
                              {newId, check.email, check.newName, check.stored.cost, check.stored.salt, check.attempt}))
            userId = newId;
    } else if (!check.stored.matches(check.attempt)) {
        userId.clear();
    }
    if (userId.empty()) throw Refusal(wire::error::wrongPassword, "The password is wrong.");

    std::string token = newToken(host_);
    database_.execute("DELETE FROM sign_in_tokens WHERE expires <= ?", {timestamp(host_)});
    database_.execute("INSERT INTO sign_in_tokens VALUES (?, ?, ?, ?)",
                      {hashToken(token), check.provider, userId, timestamp(host_, tokenLifetime)});
    return token;
}

void SignInProvider::signOut(std::string_view token) {
    database_.execute("DELETE FROM sign_in_tokens WHERE token_hash = ?", {hashToken(token)});
}

std::optional<SignInUser> SignInProvider::userOf(std::string_view provider, std::string_view token) {
    const wire::Value row = database_.row(
        "SELECT id, email, name FROM sign_in_tokens JOIN sign_in_users ON id = user_id"
        " WHERE token_hash = ? AND provider = ? AND expires > ?",
        {hashToken(token), provider, timestamp(host_)});
    if (row.isNull()) return std::nullopt;
    return SignInUser{row[0].text(), row[1].text(), row[2].text()};
}

bool SignInProvider::hasUser(std::string_view id) {
    return !database_.row("SELECT 1 FROM sign_in_users WHERE id = ?", {id}).isNull();
}

void requireEmailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    const bool isAddress = text.size() <= maxShortText && std::ranges::count(text, '@') == 1 && at > 0 &&
                           text.find('.', at + 2) < text.size() - 1 && std::ranges::none_of(text, isBlank);
    if (!isAddress) throw Refusal(wire::error::invalidEmail, "This is not an e-mail address.");
}

}  // namespace vantorra::server
