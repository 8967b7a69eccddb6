#pragma once

#include <string_view>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/net/Channel.h"

namespace vantorra::server {

using BeastRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// Answers the upgrade request, and then carries messages between the WebSocket and the core. `alreadyRead` is what
/// came in behind the request.
void startLinkChannel(Site& site, Transport transport, Admissions::Ticket ticket, const BeastRequest& upgrade,
                      std::string_view alreadyRead);

}  // namespace vantorra::server
