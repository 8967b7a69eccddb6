/*
 * Turns the host's clock into whole seconds for the database, and such seconds into UTC text.
 */
#include "server/store/Timestamp.h"

#include <fmt/core.h>

#include "server/Host.h"

namespace vantorra::server {

using namespace std::chrono;

Timestamp timestamp(const Host& host, seconds later) {
    return (floor<seconds>(host.now()) + later).time_since_epoch().count();
}

// Flooring to days keeps the clock part positive even before 1970: 90061 gives
// "1970-01-02T01:01:01Z", and -1 gives "1969-12-31T23:59:59Z".
std::string formatTimestamp(Timestamp time) {
    const sys_seconds moment{seconds(time)};
    const year_month_day date(floor<days>(moment));
    const hh_mm_ss clock(moment - floor<days>(moment));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace vantorra::server
