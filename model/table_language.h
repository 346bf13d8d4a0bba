#pragma once

namespace acfee {

// The language a table speaks, a plant table's or a bills table's: that of most of its header's
// column names, English option names or Chinese captions.
enum class TableLanguage { english, chinese };

}  // namespace acfee
