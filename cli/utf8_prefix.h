#pragma once
// Output that is passed on in pieces, such as to a console that takes whole characters.

#include <cstddef>
#include <string_view>

namespace acfee {

// The length of the longest start of `bytes` that ends on a UTF-8 character boundary: a
// character whose last bytes are still to come is left for the next piece. Bytes that are no
// UTF-8 at all are passed on, for the console to show as replacement characters.
std::size_t whole_utf8_prefix(std::string_view bytes);

}  // namespace acfee
