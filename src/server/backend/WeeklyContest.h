#pragma once

namespace vantorra::server {

struct Stores;

/// Once Monday 00:00 UTC has passed: pays the best ten of the week that ended the prizes that the title data promises
/// them, and starts the weekly statistic anew. Otherwise does nothing.
void closeFinishedWeek(Stores& stores);

}  // namespace vantorra::server
