#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Http.h"

namespace vantorra {

/// HTTP and HTTPS over the network. All its work is done inside `poll`, which never waits.
class CurlHttp final : public Http {
public:
    struct Options {
        /// The certificates to trust in place of the system's. The server's is always verified.
        std::string caFile;
        std::chrono::milliseconds timeout = std::chrono::seconds(15);
    };

    explicit CurlHttp(Options options);
    /// Gives the requests under way a moment to reach the server, so that quitting does not lose the last writes.
    ~CurlHttp() override;

    void send(wire::HttpRequest request, wire::HttpCallback onResponse) override;
    void poll() override;

private:
    class Transfer;

    Options options_;
    void* multi_;  ///< a CURLM, which is void: this keeps curl's header out
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace vantorra
