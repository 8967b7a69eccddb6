// The records of a TLS 1.3 connection after its handshake, which the server seals and opens itself: spoken with the
// TLS library's own client, whose bytes the test carries (whole, a byte at a time, or changed on the way), and with
// records that the test seals itself where that client would send none of the kind.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Rig.h"
#include "server/RawLink.h"
#include "server/net/TlsSession.h"
#include "support/TempFolder.h"

namespace vantorra::test {
namespace {

using server::TlsKeys;
using server::TlsSession;
using server::TlsSuite;
using Step = TlsSession::Step;

// Content types of TLS 1.3. On the wire a sealed record shows 23 whatever it holds, so the other
// two matter here as the inner type that sealAsClient() hides under the seal.
constexpr unsigned char applicationData = 23;
constexpr unsigned char alert = 21;
constexpr unsigned char handshakeRecord = 22;

/// Hexadecimal secrets, as the client's library tells them.
std::vector<unsigned char> fromHex(std::string_view hex) {
    // Two digits make one byte, so "0aff" gives 10 and 255. An odd digit at the end is left out,
    // and stoi throws where a pair does not begin with a hexadecimal digit.
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

/// The server's end of a socket pair, and the library's client at the other end on memory buffers, which the test
/// carries to and from the socket.
class Connection {
public:
    // Plays the whole handshake, so that a test starts with both ends ready for data. A handshake
    // that does not finish throws nothing: it shows in serverStep. A small `keyRecords` brings the
    // server's own key updates within a few writes.
    explicit Connection(const char* suites = "TLS_AES_128_GCM_SHA256", std::uint64_t keyRecords = 1 << 24) {
        // Static, so the first connection makes the certificate and later ones use the same files.
        // The comma expression turns the call into an initializer, which runs just once.
        static const TempFolder folder;
        static const bool isMade = (makeCertificate(folder.path()), true);
        (void)isMade;
        serving_.reset(SSL_CTX_new(TLS_server_method()));
        TlsSession::configure(*serving_, {.handshakesPerAddress = 1, .handshakesInAll = 1});
        SSL_CTX_use_certificate_chain_file(serving_.get(), (folder / "cert.pem").c_str());
        SSL_CTX_use_PrivateKey_file(serving_.get(), (folder / "key.pem").c_str(), SSL_FILETYPE_PEM);
        asking_.reset(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set_min_proto_version(asking_.get(), TLS1_3_VERSION);
        SSL_CTX_set_ciphersuites(asking_.get(), suites);
        // The library calls this with lines of a label, the client's random value and the secret
        // in hexadecimal, so the secret follows the last space. The callback captures nothing and
        // finds its connection through the app data, which must therefore be set before the
        // handshake starts.
        SSL_CTX_set_keylog_callback(asking_.get(), [](const SSL* tls, const char* line) {
            const std::string_view text(line);
            if (text.starts_with("CLIENT_TRAFFIC_SECRET_0 "))
                static_cast<Connection*>(SSL_get_app_data(tls))->secret_ = fromHex(text.substr(text.rfind(' ') + 1));
        });
        // Counts the key updates that reach the client: handshake messages it received whose first
        // byte, the message type, is 24.
        SSL_CTX_set_msg_callback(
            asking_.get(), [](int isSent, int, int type, const void* bytes, std::size_t size, SSL* tls, void*) {
                if (!isSent && type == SSL3_RT_HANDSHAKE && size > 0 && *static_cast<const unsigned char*>(bytes) == 24)
                    ++static_cast<Connection*>(SSL_get_app_data(tls))->keyUpdates;
            });
        std::array<int, 2> ends{};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
        serverEnd_ = ends[0];
        clientEnd_ = ends[1];
        // One thread plays both ends, so neither may block: a read with nothing waiting has to
        // return for the other end to get its turn.
        fcntl(serverEnd_, F_SETFL, O_NONBLOCK);
        fcntl(clientEnd_, F_SETFL, O_NONBLOCK);
        server = std::make_unique<TlsSession>(*serving_, serverEnd_, keyRecords);
        // The place that begin() grants is kept as long as the connection is. If none is granted,
        // place_ stays empty and the handshake is tried all the same.
        if (auto place = server->begin("client")) place_.emplace(std::move(*place));
        client_.reset(SSL_new(asking_.get()));
        SSL_set_app_data(client_.get(), this);
        // The first buffer is what the client reads and the second what it writes. receive() fills
        // the one and takeClientBytes() drains the other, and the client owns both from here on.
        SSL_set_bio(client_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_connect_state(client_.get());
        // Each turn takes the client's flight to the server and the server's answer back, hence
        // the two calls of carry(). Both ends must be finished, as the client is done before the
        // server has seen its last message. The limit of 16 turns keeps a failed handshake from
        // looping for ever.
        for (int turn = 0; turn < 16 && !(SSL_is_init_finished(client_.get()) && serverStep == Step::Done); ++turn) {
            SSL_do_handshake(client_.get());
            carry();
            serverStep = server->handshake();
            carry();
        }
    }
    ~Connection() {
        close(serverEnd_);
        if (clientEnd_ >= 0) close(clientEnd_);
    }

    /// The client's bytes to the server's socket, all at once or a byte at a time, and back whatever has come.
    void carry() {
        send(takeClientBytes());
        receive();
    }
    std::string takeClientBytes() {
        std::string bytes;
        std::array<char, 4096> chunk;
        for (int size; (size = BIO_read(SSL_get_wbio(client_.get()), chunk.data(), chunk.size())) > 0;)
            bytes.append(chunk.data(), size);
        return bytes;
    }
    void send(const std::string& bytes) {
        // A full socket makes write() return -1, which counts here as nothing sent, and the same
        // bytes are tried again. Nobody reads meanwhile, so what is sent at once must fit in the
        // socket's buffer.
        for (std::size_t sent = 0; sent < bytes.size();)
            sent += std::max<ssize_t>(0, ::write(clientEnd_, bytes.data() + sent, bytes.size() - sent));
    }
    void receive() {
        std::array<char, 4096> chunk;
        // Ends on -1, when nothing is waiting, as well as on 0, when the server's end has closed.
        for (ssize_t size; (size = ::read(clientEnd_, chunk.data(), chunk.size())) > 0;)
            BIO_write(SSL_get_rbio(client_.get()), chunk.data(), static_cast<int>(size));
    }
    void hangUp() {
        close(clientEnd_);
        // Tells the destructor that this end is closed already, so that the descriptor is not
        // closed twice.
        clientEnd_ = -1;
    }

    /// What the client's library seals of `text`, unsent.
    std::string clientSeals(const std::string& text) {
        // The library cuts long text into records of at most 16,384 bytes: 40,000 bytes become
        // records of 16,384, 16,384 and 7,232. A key update asked for earlier goes out ahead of
        // them.
        SSL_write(client_.get(), text.data(), static_cast<int>(text.size()));
        return takeClientBytes();
    }
    /// What the server reads until it waits or ends, `chunk` bytes at a time.
    std::string serverReads(std::size_t chunk = 16 * 1024) {
        std::string read;
        std::vector<char> into(chunk);
        // The step that ends the loop stays in serverStep, where tests look for why reading
        // stopped: WantsRead, Ended or Failed. A small chunk makes the server hand out one record
        // over several calls.
        for (std::size_t taken = 0; (serverStep = server->read(into, taken)) == Step::Done;)
            read.append(into.data(), taken);
        return read;
    }
    void serverWrites(std::string_view text) {
        for (std::size_t at = 0; at < text.size(); at += 16 * 1024) {
            // While the server wants to write, carry() empties its socket into the client's buffer
            // and the same part is offered again. Empty text makes no call at all and leaves
            // serverStep as it was.
            const auto part = text.substr(at, 16 * 1024);
            while ((serverStep = server->write(part)) == Step::WantsWrite) carry();
            ASSERT_EQ(serverStep, Step::Done);
        }
    }
    std::string clientReads() {
        // The client sees only what is in its memory buffer, so the socket must be emptied first.
        // Reading is also what makes it process key updates, so keyUpdates is up to date only
        // after this.
        carry();
        std::string read;
        std::array<char, 4096> into;
        for (int size; (size = SSL_read(client_.get(), into.data(), into.size())) > 0;) read.append(into.data(), size);
        return read;
    }
    // Only schedules the update: its record comes out with the next clientSeals(), before the
    // data, which is then sealed under the new keys.
    void clientAsksForNewKeys() { SSL_key_update(client_.get(), SSL_KEY_UPDATE_REQUESTED); }

    /// A record of the client's, sealed by the test under the client's keys as the next one it would send.
    std::string sealAsClient(unsigned char type, std::string content, std::size_t padding = 0) {
        // Made at the first call from the secret the handshake left, and counting from the first
        // record. The library's client keeps a count of its own, so one connection should use
        // either this or clientSeals(), not both. The suite must be the default one.
        if (!keys_) keys_.emplace(std::move(TlsKeys::make(TlsSuite::Aes128Gcm, secret_).value()));
        // What gets sealed is the content, then its real type, then zeros as padding. "move" with
        // 100 of padding is 4 + 1 + 100 = 105 bytes, and with the tag of 16 the header gives a
        // length of 121.
        content += static_cast<char>(type);
        content.append(padding, '\0');
        const std::size_t length = content.size() + TlsKeys::tagBytes;
        std::string record{static_cast<char>(applicationData), 3, 3, static_cast<char>(length >> 8),
                           static_cast<char>(length)};
        // Taken once for each record: the nonce depends on the record's number, so the records
        // must be sent in the order they were sealed.
        const auto nonce = keys_->takeNonce();
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
        std::string sealed(length, '\0');
        auto* const out = reinterpret_cast<unsigned char*>(sealed.data());
        int size = 0;
        EVP_EncryptInit_ex2(cipher.get(), EVP_aes_128_gcm(), keys_->key().data(), nonce.data(), nullptr);
        // With no output buffer the five header bytes are only authenticated, not encrypted. The
        // server's check covers the header too, so it has to be complete, length included, before
        // this.
        EVP_EncryptUpdate(cipher.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(record.data()), 5);
        EVP_EncryptUpdate(cipher.get(), out, &size, reinterpret_cast<const unsigned char*>(content.data()),
                          static_cast<int>(content.size()));
        EVP_EncryptFinal_ex(cipher.get(), out + size, &size);
        // The tag exists only after the final call, and goes right behind the encrypted content,
        // in the last bytes of `sealed`.
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, TlsKeys::tagBytes, out + content.size());
        return record + sealed;
    }

    std::unique_ptr<TlsSession> server;
    // What the server last answered. It starts as something other than Done so that the handshake
    // loop runs.
    Step serverStep = Step::WantsRead;
    int keyUpdates = 0;  ///< that the client was sent

private:
    struct FreeContext {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };
    struct Free {
        void operator()(SSL* tls) const { SSL_free(tls); }
    };
    std::unique_ptr<SSL_CTX, FreeContext> serving_;
    std::unique_ptr<SSL_CTX, FreeContext> asking_;
    std::unique_ptr<SSL, Free> client_;
    std::optional<server::HandshakeShares::Place> place_;
    std::vector<unsigned char> secret_;
    std::optional<TlsKeys> keys_;
    int serverEnd_ = -1;
    int clientEnd_ = -1;
};

std::string text(std::size_t size, char seed) {
    std::string made(size, '\0');
    // Bytes rise by 7 and wrap round, so 'a' is followed by 'h' and 'o'. The pattern repeats only
    // after 256 bytes, which makes most lost or shifted bytes show up in a comparison.
    for (std::size_t i = 0; i < size; ++i) made[i] = static_cast<char>(seed + i * 7);
    return made;
}

TEST(TlsRecords, AnIdleConnectionHoldsNothingButItsKeys) {
    Connection connection;
    ASSERT_EQ(connection.serverStep, Step::Done);
    EXPECT_FALSE(connection.server->holdsLibraryState());
    // Records that came part-way, and more than was asked for at once, kept only until they are taken.
    const std::string sent = text(40'000, 'a');
    const std::string sealed = connection.clientSeals(sent);
    // The first record takes 16,384 bytes of data and 22 of header, type and tag, so this cut
    // falls inside the second. The server can give out the first and has to hold the beginning of
    // the next.
    connection.send(sealed.substr(0, 20'000));
    std::string read = connection.serverReads(1000);
    EXPECT_GT(connection.server->heldBytes(), 0);
    connection.send(sealed.substr(20'000));
    read += connection.serverReads(1000);
    EXPECT_EQ(read, sent);
    connection.serverWrites(read);
    EXPECT_EQ(connection.clientReads(), sent);
    EXPECT_EQ(connection.server->heldBytes(), 0);
}

TEST(TlsRecords, WhatEitherEndSendsComesWholeAndInOrderInEverySuite) {
    struct Case {
        const char* suite;
        std::size_t readChunk;
        bool isByteByByte;
    };
    for (const Case& c : {Case{"TLS_AES_128_GCM_SHA256", 16 * 1024, false}, Case{"TLS_AES_256_GCM_SHA384", 7, false},
                          Case{"TLS_CHACHA20_POLY1305_SHA256", 1000, true}}) {
        SCOPED_TRACE(c.suite);
        Connection connection(c.suite);
        ASSERT_FALSE(connection.server->holdsLibraryState());
        for (const std::size_t size : {std::size_t{1}, std::size_t{700}, std::size_t{16 * 1024}, std::size_t{40'000}}) {
            const std::string sent = text(size, static_cast<char>(size));
            const std::string sealed = connection.clientSeals(sent);
            std::string read;
            if (c.isByteByByte) {
                for (const char byte : sealed) {
                    connection.send(std::string(1, byte));
                    read += connection.serverReads(c.readChunk);
                    // Holds after every byte, inside a header as well as at a record's end, since
                    // serverReads() has by then taken all the data that was opened.
                    ASSERT_EQ(connection.serverStep, Step::WantsRead);
                }
            } else {
                connection.send(sealed);
                read = connection.serverReads(c.readChunk);
            }
            EXPECT_EQ(read, sent);
            connection.serverWrites(read);
            EXPECT_EQ(connection.clientReads(), sent);
        }
    }
}

TEST(TlsRecords, KeysAreUpdatedAsThePeerAsksAndAsTheRecordsUnderOneKeyMount) {
    Connection connection("TLS_AES_128_GCM_SHA256", 3);
    // Asked three times before the server next writes: it answers with one update, before its data.
    for (int round = 0; round < 3; ++round) {
        connection.clientAsksForNewKeys();
        // Each round sends an update and then data under the new keys, so the single read below
        // has to follow three changes of the client's keys.
        connection.send(connection.clientSeals("ask " + std::to_string(round)));
    }
    EXPECT_EQ(connection.serverReads(), "ask 0ask 1ask 2");
    connection.serverWrites("answer");
    EXPECT_EQ(connection.clientReads(), "answer");
    EXPECT_EQ(connection.keyUpdates, 1);
    // Its own keys are updated after every three records: "answer" and the first two below fill the first three.
    for (int round = 0; round < 7; ++round) connection.serverWrites("more " + std::to_string(round));
    EXPECT_EQ(connection.clientReads(), "more 0more 1more 2more 3more 4more 5more 6");
    // One update was the answer to the client. "more 1" and "more 4" each complete three records
    // under one key, which adds two; "more 5" and "more 6" do not fill the next three.
    EXPECT_EQ(connection.keyUpdates, 3);
}

TEST(TlsRecords, ARecordThatIsNotAsTheProtocolSaysEndsTheConnection) {
    struct Case {
        const char* what;
        std::function<std::string(Connection&)> bytes;
        Step end;
        std::string read;
    };
    const auto changed = [](std::string record, std::size_t at) {
        record[at] = static_cast<char>(record[at] ^ 1);
        return record;
    };
    const std::vector<Case> cases{
        {"a record changed on its way", [&](Connection& c) { return changed(c.clientSeals("move"), 8); }, Step::Failed,
         ""},
        {"a record sent twice",
         [](Connection& c) {
             const std::string record = c.clientSeals("move");
             // The record's number is part of its nonce, so the same bytes open as the first
             // record and not as the second.
             return record + record;
         },
         Step::Failed, "move"},
        {"a record longer than the protocol's longest",
         [](Connection&) {
             // 0x4101 is 16,641, one more than the 16,384 + 256 that a sealed record may have.
             // Only the header is sent, so the server must refuse it without waiting for the rest.
             return std::string{23, 3, 3, 0x41, 0x01};
         },
         Step::Failed, ""},
        {"a record too short to hold its seal",
         [](Connection&) {
             // Sixteen bytes would hold the tag but not the type byte that every sealed record
             // has. Again the header alone must be enough.
             return std::string{23, 3, 3, 0, 16};
         },
         Step::Failed, ""},
        {"an alert in the clear", [](Connection&) { return std::string{21, 3, 3, 0, 2, 2, 40}; }, Step::Failed, ""},
        {"a fatal alert",
         [](Connection& c) {
             return c.sealAsClient(alert, {2, 40});
         },
         Step::Failed, ""},
        {"a handshake message other than a key update",
         [](Connection& c) {
             return c.sealAsClient(handshakeRecord, {4, 0, 0, 1, 0});
         },
         Step::Failed, ""},
        {"a key update of no known kind",
         [](Connection& c) {
             // Type 24, a length of 1 in three bytes, then the value 2, where only 0 (not
             // requested) and 1 (requested) are defined.
             return c.sealAsClient(handshakeRecord, {24, 0, 0, 1, 2});
         },
         Step::Failed, ""},
        {"a record of nothing but padding", [](Connection& c) { return c.sealAsClient(0, "", 10); }, Step::Failed, ""},
        {"records that bring no data, too many in a row",
         [](Connection& c) {
             std::string records;
             for (int i = 0; i < 40; ++i) records += c.sealAsClient(applicationData, "");
             return records;
         },
         Step::Failed, ""},
        {"records that bring no data, as many as may be, then data",
         [](Connection& c) {
             std::string records;
             // With the 40 above, this brackets the limit: 32 empty records in a row pass and 40
             // do not. The padding of the last record must not come out with its data.
             for (int i = 0; i < 32; ++i) records += c.sealAsClient(applicationData, "");
             return records + c.sealAsClient(applicationData, "move", 100);
         },
         Step::WantsRead, "move"},
        {"the closing alert",
         [](Connection& c) {
             // A warning that the peer is closing: the orderly end, told apart from the connection
             // just breaking off in the next case.
             return c.sealAsClient(alert, {1, 0});
         },
         Step::Ended, ""},
        {"half a record, and gone",
         [](Connection& c) {
             const std::string record = c.clientSeals("move");
             // The header and four bytes of the body. This case sends for itself because the rest
             // must follow in order: bytes, then hang-up, and nothing to send afterwards.
             c.send(record.substr(0, 9));
             c.hangUp();
             return std::string();
         },
         Step::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connection connection;
        const std::string bytes = c.bytes(connection);
        if (!bytes.empty()) connection.send(bytes);
        EXPECT_EQ(connection.serverReads(), c.read);
        EXPECT_EQ(connection.serverStep, c.end);
        // Nothing more is taken, or sent.
        EXPECT_EQ(connection.serverReads(), "");
        if (c.end == Step::Failed) {
            EXPECT_EQ(connection.server->write("answer"), Step::Failed);
        }
    }
}

TEST(TlsRecords, BytesChangedAnywhereNeverComeThroughAsData) {
    // A fixed seed gives the same changes in every run, so a round that fails can be repeated.
    std::mt19937 random(20261230);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        Connection connection;
        std::string sent;
        std::string sealed;
        for (int message = 0; message < 4; ++message) {
            const std::string text = "move " + std::to_string(round) + "." + std::to_string(message);
            sent += text;
            sealed += connection.clientSeals(text);
        }
        // A byte changed, one taken out or one put in, anywhere in the records.
        const std::size_t at = random() % sealed.size();
        switch (round % 3) {
            // The mask is between 1 and 255, never 0, so the byte really changes.
            case 0: sealed[at] = static_cast<char>(sealed[at] ^ (1 + random() % 255)); break;
            case 1: sealed.erase(at, 1); break;
            default: sealed.insert(at, 1, static_cast<char>(random()));
        }
        connection.send(sealed);
        // Chunks of 1 to 64 bytes, so that data is also left over between reads when the bad
        // record comes.
        const std::string read = connection.serverReads(1 + random() % 64);
        // What comes is what was sent, up to the record that was changed.
        EXPECT_EQ(read, sent.substr(0, read.size()));
        // At least the changed record's text must be missing, even if all before it came through.
        EXPECT_LT(read.size(), sent.size());
        // A byte taken out of the last record, or a length made greater, leaves the server waiting
        // for bytes that do not come, so WantsRead is as right an end as Failed.
        EXPECT_TRUE(connection.serverStep == Step::Failed || connection.serverStep == Step::WantsRead);
    }
}

TEST(TlsRecords, ALinkWhoseRecordDoesNotOpenIsDroppedAndThePlayersPlayOn) {
    Rig rig({.carrier = Carrier::Tls});
    const Account account = rig.newAccount();
    Guest& ada = rig.signIn();
    ada.rooms.createRoom("table", {});
    rig.hear(ada, 2);
    const RawLink stranger(rig);
    stranger.signIn(account.ticket);
    stranger.say(R"({"op":"join","name":"table"})");
    EXPECT_EQ(rig.hear(ada), std::vector<std::string>{"playerJoined 2"});
    // A record of the right form whose seal does not open.
    stranger.writeUnsealed(std::string{23, 3, 3, 0, 40} + std::string(40, 'x'));
    rig.runUntil([&] { return stranger.isClosed(); });
    EXPECT_EQ(rig.hear(ada), std::vector<std::string>{"playerLeft 2"});
    Guest& bea = rig.signIn();
    bea.rooms.joinRoom("table");
    // Ada's link and the room have outlived the dropped one, and the newcomer is 3: the number 2
    // is not given out again.
    EXPECT_EQ(rig.hear(ada), std::vector<std::string>{"playerJoined 3"});
}

}  // namespace
}  // namespace vantorra::test
