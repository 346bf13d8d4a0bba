#include "sheet/input_captions.h"

#include <algorithm>

#include "model/field_catalogue.h"

namespace acfee {

namespace {

std::vector<CostPageCaptions> pages_of_the_catalogue() {
  std::vector<CostPageCaptions> pages;
  for (const CostCatalogueField& field : cost_field_catalogue) {
    if (pages.empty() || pages.back().page != field.page) {
      pages.push_back({field.page, field.page_caption, {}});
    }
    pages.back().fields.push_back({field.text, field.caption, field.unit});
  }
  // Top to bottom, as each page shows its fields (the electricity price stands above the powers).
  const auto row_of = [](std::string CostTexts::*text) {
    return std::find_if(cost_field_catalogue.begin(), cost_field_catalogue.end(),
                        [text](const CostCatalogueField& field) { return field.text == text; })
        ->row;
  };
  for (CostPageCaptions& page : pages) {
    std::stable_sort(page.fields.begin(), page.fields.end(),
                     [&](const InputCaption& a, const InputCaption& b) {
                       return row_of(a.text) < row_of(b.text);
                     });
  }
  return pages;
}

}  // namespace

std::span<const CostPageCaptions> cost_page_captions() {
  static const std::vector<CostPageCaptions> pages = pages_of_the_catalogue();
  return pages;
}

std::string_view basis_option_caption(BaseFeeMode mode) {
  return mode == BaseFeeMode::ByArea ? captions::by_area : captions::by_energy;
}

}  // namespace acfee
