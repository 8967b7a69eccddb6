// The yardstick for the server's relay: the least that the same WebSocket library does to carry the load tool's rooms.
// One thread, no JSON: it finds the "op" by its text, seats links in rooms of four, and hands every move, with its
// sender's actor spliced in, to each of the room, through the library's own writes.
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/core.h>

#include "server/net/Descriptors.h"

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Text = std::shared_ptr<const std::string>;

class Link;

struct Room {
    // These pointers own nothing: seat adds a link and the link's destructor takes it out again,
    // so none outlives its link.
    std::vector<Link*> members;
};

struct Relay {
    // Links keep a pointer to their room, which holds because a map never moves its elements and
    // no room is ever erased.
    std::map<std::string, Room, std::less<>> rooms;
    int lastRoom = 0;
};

/// The text of the string member `key`, found by its text alone.
std::string_view member(std::string_view message, std::string_view key) {
    // The member must be written without blanks around the colon: "op" is found in
    // {"op":"join","name":"room1"} and yields join. Escapes stay as they are, and the result is a
    // view into the message.
    const std::string pattern = fmt::format("\"{}\":\"", key);
    const std::size_t start = message.find(pattern);
    if (start == std::string_view::npos) return {};
    const std::size_t from = start + pattern.size();
    return message.substr(from, message.find('"', from) - from);
}

// Its own pending handlers keep a link alive, as each holds a shared_ptr to it. Once a read fails
// and no write is under way, nothing holds the link any more and it is destroyed.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(Relay& relay, tcp::socket socket) : relay_(relay), stream_(std::move(socket)) {
        stream_.auto_fragment(false);
        stream_.next_layer().set_option(tcp::no_delay(true));
    }

    ~Link() {
        if (room_) std::erase(room_->members, this);
    }

    /// Every HTTP request is taken for a login, and gets the same ticket.
    void start() {
        http::async_read(
            stream_.next_layer(), buffer_, request_, [self = shared_from_this()](ErrorCode error, std::size_t) {
                if (error) return;
                if (websocket::is_upgrade(self->request_)) return self->accept();
                self->answer_ = {http::status::ok, self->request_.version(), R"({"SessionTicket":"bare"})"};
                self->answer_.prepare_payload();
                http::async_write(self->stream_.next_layer(), self->answer_, [self](ErrorCode error, std::size_t) {
                    // The same connection may go on with another login or the upgrade, which has
                    // to be read into an empty message.
                    self->request_ = {};
                    if (!error) self->start();
                });
            });
    }

    void send(const Text& text) {
        unsent_.push_back(text);
        // The stream allows one write at a time. A size of 1 means that the queue was empty and no
        // write is running; otherwise the write under way gets to this text in its turn.
        if (unsent_.size() == 1) write();
    }

private:
    void accept() {
        stream_.async_accept(request_, [self = shared_from_this()](ErrorCode error) {
            if (!error) self->read();
        });
    }

    void read() {
        stream_.async_read(buffer_, [self = shared_from_this()](ErrorCode error, std::size_t size) {
            if (error) return;
            self->handle({static_cast<const char*>(self->buffer_.data().data()), size});
            // The view given to handle points into this buffer, so handle copies what it keeps.
            // Without the clearing, the next message would be appended to this one.
            self->buffer_.clear();
            self->read();
        });
    }

    void handle(std::string_view message) {
        const std::string_view op = member(message, "op");
        if (op == "rpc" && room_ && message.ends_with('}')) {
            message.remove_suffix(1);
            // The last brace makes way for the actor: {"op":"rpc","t":1} from actor 2 becomes
            // {"op":"rpc","t":1,"actor":2}. The text is built once and shared by the queues of the
            // whole room, the sender's included.
            const Text move = std::make_shared<const std::string>(fmt::format("{},\"actor\":{}}}", message, actor_));
            for (Link* link : room_->members) link->send(move);
        } else if (op == "create") {
            seat(fmt::format("room{}", ++relay_.lastRoom));
        } else if (op == "join") {
            seat(std::string(member(message, "name")));
        } else if (op == "ping") {
            send(std::make_shared<const std::string>(R"({"op":"pong"})"));
        }
    }

    void seat(std::string name) {
        room_ = &relay_.rooms[name];
        room_->members.push_back(this);
        // Counted after the link is added, so the first one in a room is actor 1.
        actor_ = static_cast<int>(room_->members.size());
        send(std::make_shared<const std::string>(
            fmt::format(R"({{"actor":{},"op":"joined","room":{{"name":"{}"}}}})", actor_, name)));
    }

    void write() {
        // The text stays at the front until it is written, because the library reads from its
        // memory meanwhile. After an error it stays for good, so send finds the queue occupied and
        // starts no further write.
        stream_.async_write(asio::buffer(*unsent_.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return;
            self->unsent_.pop_front();
            if (!self->unsent_.empty()) self->write();
        });
    }

    Relay& relay_;
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> answer_;
    std::deque<Text> unsent_;
    Room* room_ = nullptr;
    int actor_ = 0;
};

// Asks for the next connection even after an error, so the loop in main does not run out of work.
// The handler keeps both references, which must therefore outlive that loop.
void accept(tcp::acceptor& acceptor, Relay& relay) {
    acceptor.async_accept([&](ErrorCode error, tcp::socket socket) {
        if (!error) std::make_shared<Link>(relay, std::move(socket))->start();
        accept(acceptor, relay);
    });
}

}  // namespace

int main(int argc, char** argv) try {
    std::uint16_t port = 0;
    CLI::App app("Relays the load tool's moves with nothing but the WebSocket library, to measure the server against.",
                 "vantorra-bare-relay");
    app.add_option("--port", port, "Where to listen on the loopback; 0 takes any free one")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    vantorra::server::allowManyConnections();
    asio::io_context io(1);
    tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), port});
    fmt::print("listening on http://127.0.0.1:{}\n", acceptor.local_endpoint().port());
    // Into a pipe the line would otherwise wait in the buffer, and whoever reads the port from it
    // would wait too.
    std::fflush(stdout);
    Relay relay;
    accept(acceptor, relay);
    io.run();
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "vantorra-bare-relay: {}\n", fault.what());
    return EXIT_FAILURE;
}
