#pragma once

namespace vantorra {

class Client;

/// Fills every part's hooks: the one place where a lower floor's calls are led to a higher one.
void connectHooks(Client& client);

}  // namespace vantorra
