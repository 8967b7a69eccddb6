#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/net/Channel.h"

namespace vantorra::server {

using BeastRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// Answers the upgrade request, and then carries messages between the WebSocket and the core.
void startLinkChannel(Site& site, Transport transport, const BeastRequest& upgrade);

}  // namespace vantorra::server
