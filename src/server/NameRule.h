#pragma once

#include <string_view>

namespace vantorra::server {

/// Whether a name may be shown to other players as it stands: UTF-8 that draws something, with no control, format
/// character, separator but the plain space, filler or unassigned code point, and at most two combining marks on a
/// character. Joiners and variation selectors pass only where they build an emoji. Blanks at its ends are the
/// caller's to trim.
bool isFitName(std::string_view name);

}  // namespace vantorra::server
