#pragma once

#include <span>

#include "server/Call.h"
#include "server/cloud/SignInProvider.h"

namespace vantorra::server {

/// The calls of the small services: analytics, attribution, storage, pushes, house ad, support, and the Graph of the
/// sign-in.
std::span<const Route> cloudRoutes();

/// A sign-in is not one transaction but two, so that its password is hashed away from the disk between them. Each runs
/// inside a transaction, and refuses by throwing `Refusal`.
PasswordCheck prepareSignIn(Stores& stores, const Call& call);
wire::HttpResponse finishSignIn(Stores& stores, const PasswordCheck& check);

}  // namespace vantorra::server
