/*
 * Stands in for the server's host with plain queues, so that a test decides when background work
 * runs. The services hand over jobs, which either run on the spot or wait in one of three queues
 * until `settle` drains them on the caller's thread. `send` passes a request in and gives back a
 * slot that is filled once the answer comes; `settled` drains the host and then reads that slot.
 * The clock moves only when a test changes `elapsed`, and the random bytes come from a fixed seed,
 * so runs repeat.
 */
#include "server/QueuedHost.h"

#include <stdexcept>

#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::test {

using namespace std::chrono_literals;
using wire::Value;

std::chrono::system_clock::time_point QueuedHost::now() const {
    return std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + elapsed;
}

void QueuedHost::fillRandom(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random_());
}

// A job that is not held runs inside this call, ahead of any that still wait in the queue from
// when the flag was up.
void QueuedHost::hold(bool isHeld, std::deque<Job>& queue, Job job) {
    if (isHeld)
        queue.push_back(std::move(job));
    else
        job();
}

void QueuedHost::settle() {
    for (;;) {
        // Chosen afresh after each job: posted work goes first, so what a disk job posts runs
        // before the next disk job.
        std::deque<Job>* queue = !posted_.empty()                  ? &posted_
                                 : !isDiskHeld && !disk_.empty()   ? &disk_
                                 : !isAsideHeld && !aside_.empty() ? &aside_
                                                                   : nullptr;
        if (!queue) return;
        // Taken off the queue before it runs, so a job that adds work or settles the host again
        // does not meet itself at the front.
        const Job job = std::move(queue->front());
        queue->pop_front();
        job();
    }
}

QueuedWeb::QueuedWeb(server::WebOptions options)
    : web(std::make_unique<server::WebServices>(host, std::move(options))) {}

QueuedWeb::Answer QueuedWeb::send(std::string_view method, std::string_view path, const Value& body,
                                  const std::string& address, const std::string& ticket) {
    // Shared with the callback, which may fill it long after this call has returned.
    auto answer = std::make_shared<std::optional<wire::HttpResponse>>();
    web->handle({.method = std::string(method),
                 .url = std::string(path),
                 .authorization = ticket.empty() ? "" : std::string(wire::bearerPrefix) + ticket,
                 .body = method == "POST" ? wire::toJson(body) : "",
                 .peerAddress = address},
                [this, answer](wire::HttpResponse response) {
                    *answer = std::move(response);
                    answered.push_back(answer);
                });
    // What is turned away is answered through the host too, but needs nothing held.
    const bool wasDiskHeld = std::exchange(host.isDiskHeld, true);
    // With both flags up, this settling runs posted jobs alone; disk or aside work they lead to is
    // queued.
    const bool wasAsideHeld = std::exchange(host.isAsideHeld, true);
    host.settle();
    // Lowering the flags runs nothing by itself: what was queued meanwhile waits for the next
    // `settle`.
    host.isDiskHeld = wasDiskHeld;
    host.isAsideHeld = wasAsideHeld;
    return answer;
}

QueuedWeb::Answer QueuedWeb::signIn(const std::string& email, const std::string& password, const std::string& address,
                                    const std::string& name) {
    return post(wire::path::signIn,
                Value::Object{{"Provider", "Facebook"}, {"Email", email}, {"Password", password}, {"Name", name}},
                address);
}

QueuedWeb::Answer QueuedWeb::logIn(const std::string& device, const std::string& address) {
    return post(wire::path::login,
                Value::Object{{"Kind", "AndroidDevice"}, {"Identity", device}, {"CreateAccount", true}}, address);
}

Value QueuedWeb::settled(const Answer& answer) {
    host.settle();
    // Happens when the disk or aside work behind the answer is still held.
    if (!*answer) throw std::runtime_error("no answer came");
    Value body = wire::parseJson((*answer)->body).value_or(nullptr);
    // Callers can look up any key, even after a body that is empty or no JSON object.
    if (!body.asObject()) body = Value::Object{};
    if (body["error"].isNull()) body.set("error", "");
    return body;
}

std::string QueuedWeb::ticketOf(const std::string& device, const std::string& address) {
    return settled(logIn(device, address))["SessionTicket"].text();
}

int QueuedWeb::balance(const std::string& ticket, const std::string& address) {
    const Value answer = settled(post(wire::path::balance, Value::Object{{"VirtualCurrency", "BC"}}, address, ticket));
    // -1 marks a refusal, which a balance of 0 would hide.
    return answer["Balance"].asInt().value_or(-1);
}

std::string QueuedWeb::errorOf(const Answer& answer) {
    if (!*answer) return "pending";
    const auto body = wire::parseJson((*answer)->body);
    return body && body->asObject() ? (*body)["error"].text() : "";
}

}  // namespace vantorra::test
