#pragma once

namespace acfee {

// The language a priced table speaks: that of most of its header's column names (columns.h).
enum class TableLanguage { english, chinese };

}  // namespace acfee
