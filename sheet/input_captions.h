#pragma once
// The captions and units the five cost pages show beside their fields, page by page, so the sheet
// lists every input the way the user typed it in. Taken from the field catalogue.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/field_texts.h"
#include "model/page_captions.h"

namespace acfee {

struct InputCaption {
  std::string CostTexts::*text;
  std::string_view caption;  // the label on the left, e.g. "电力单价："
  std::string_view unit;     // the label on the right, e.g. "元/KW"
};

struct CostPageCaptions {
  std::string_view page;             // the page class
  std::string_view caption;          // its window caption
  std::vector<InputCaption> fields;  // in the order the page shows them, top to bottom
};

// The five cost pages in wizard order.
std::span<const CostPageCaptions> cost_page_captions();

// The charging-basis group of the output page: the frame's caption and each option's caption.
inline constexpr std::string_view basis_caption = captions::basis_frame;
std::string_view basis_option_caption(BaseFeeMode mode);

}  // namespace acfee
