#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace acfee {

// Writes `text` to the file at `path`, replacing what it held. Empty on success, otherwise why
// not, in words.
[[nodiscard]] std::optional<std::string> write_text_file(const std::string& path,
                                                         std::string_view text);

}  // namespace acfee
