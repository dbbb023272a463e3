// The access key marked in a caption by "&".
#pragma once

#include <string_view>

namespace mw::button {

// The character after the first single "&", in lower case; 0 when there is
// none. A doubled "&&" marks nothing, but a single "&" after it still counts.
char AccessKeyOf(std::string_view caption);

}  // namespace mw::button
