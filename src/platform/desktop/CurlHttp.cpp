/*
 * Runs HTTP requests side by side on one curl multi handle. `send` builds a `Transfer`, which sets
 * up an easy handle and joins it to the multi handle; `poll` lets curl move bytes, stores the
 * result of each request that ended, then calls its callback. A transfer counts as finished once
 * it has a result, so one that could not be set up is answered by the next `poll` too, not from
 * within `send`. Transfers must go before the multi handle, as each detaches itself from it.
 */
#include "platform/desktop/CurlHttp.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/desktop/TlsCurves.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t maxResponseBytes = 8 * 1024 * 1024;
constexpr long maxConnectionsPerHost = 6;
constexpr auto connectTimeout = 5000ms;
constexpr auto farewellTime = 1500ms;
constexpr auto farewellStep = 20ms;

}  // namespace

/// One request, from its start until its answer has been handed over.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, wire::HttpRequest request, wire::HttpCallback onResponse, const Options& options)
        : multi_(multi), request_(std::move(request)), onResponse_(std::move(onResponse)) {
        if (!easy_) {
            result_ = CURLE_FAILED_INIT;
            return;
        }
        describeRequest();
        limit(options);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result_ = CURLE_FAILED_INIT;
    }

    // Curl holds the address of this object and of `received_`, so a transfer must stay where it
    // was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (easy_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        // Curl does not copy the header list, so it is freed only once the handle that refers to
        // it is gone.
        curl_slist_free_all(headers_);
    }

    // Finds the transfer through the pointer that `describeRequest` stored in its handle. It only
    // notes the result; `poll` destroys the transfer later.
    static void finish(const CURLMsg& done) {
        char* self = nullptr;
        curl_easy_getinfo(done.easy_handle, CURLINFO_PRIVATE, &self);
        reinterpret_cast<Transfer*>(self)->result_ = done.data.result;
    }

    bool isFinished() const { return result_.has_value(); }

    void deliver() { onResponse_(takeResponse()); }

private:
    void describeRequest() {
        addHeader("Authorization", request_.authorization);
        addHeader("Content-Type", request_.contentType);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        if (request_.method != "GET") {
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            // Curl keeps this pointer without copying the bytes, so `request_` must live as long
            // as the handle. The size is given apart, so a body may hold zero bytes.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        }
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &received_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
    }

    void limit(const Options& options) {
        // An address may come from an answer: it must not be able to name a file.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
        // Covers the whole request, connecting included, while the limit above covers connecting
        // alone.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        if (!options.caFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(easy_, CURLOPT_SSL_EC_CURVES, tlsCurves);
    }

    /// A value with a line break in it would add headers of its own, and is left out.
    void addHeader(const std::string& name, const std::string& value) {
        if (value.empty() || value.find_first_of("\r\n") != std::string::npos) return;
        headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& received = *static_cast<std::string*>(destination);
        // Returning less than was given makes curl abort the request. With 8388600 bytes held, 16
        // more would make 8388616, over the limit of 8388608, so the answer becomes an error
        // rather than a shortened body.
        if (received.size() + count > maxResponseBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    // A failed request carries curl's error text as its body and sets no status. The received
    // bytes are moved out, so this may run only once.
    wire::HttpResponse takeResponse() {
        if (result_ != CURLE_OK) return {.body = curl_easy_strerror(*result_)};
        long status = 0;
        char* contentType = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_TYPE, &contentType);
        return {static_cast<int>(status), contentType ? contentType : "", std::move(received_)};
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    wire::HttpRequest request_;
    wire::HttpCallback onResponse_;
    std::string received_;
    std::optional<CURLcode> result_;
};

CurlHttp::CurlHttp(Options options)
    : options_(std::move(options)),
      multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (!multi_) throw std::runtime_error("cannot start the HTTP client");
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, maxConnectionsPerHost);
}

// The first `curl_multi_perform` also starts requests sent since the last `poll`. The loop ends
// when none is running or after 1.5 seconds, waiting at most 20 ms a round, and no callback is
// called from here.
CurlHttp::~CurlHttp() {
    const auto deadline = std::chrono::steady_clock::now() + farewellTime;
    int running = 0;
    while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0 &&
           std::chrono::steady_clock::now() < deadline)
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(farewellStep.count()), nullptr);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::send(wire::HttpRequest request, wire::HttpCallback onResponse) {
    transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), std::move(onResponse), options_));
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
        if (message->msg == CURLMSG_DONE) Transfer::finish(*message);

    // Taken out of the list first: a callback may send.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_)
        if (transfer->isFinished()) finished.push_back(std::move(transfer));
    // Moving a finished transfer out left a null pointer in its place. Those delivered are
    // destroyed when `finished` goes out of scope.
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) transfer->deliver();
}

}  // namespace vantorra
