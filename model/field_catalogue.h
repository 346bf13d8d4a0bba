#pragma once
// Every field the calculator reads, one row each: the command-line option that fills it, the page
// that shows it, its caption and unit as that page shows them, its help text and the member that
// holds its text. The options, the plant tables' columns, the calculation sheet's input rows and
// the naming of a rejected field are all derived from these two tables, so they cannot disagree;
// a test holds them against the pages themselves.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/field_texts.h"

namespace acfee {

template <typename Texts>
struct CatalogueField {
  std::string_view name;          // the long option, without its dashes
  std::string_view page;          // the page class whose field it fills
  std::string_view page_caption;  // that page's window caption
  int index;                      // the field's index in the page's text-box array
  int row;                        // the field's line on the page, counted from the top
  std::string_view caption;       // the label beside the field, e.g. "电力单价："
  std::string_view unit;          // the label after the field, e.g. "元/KW"; "" when there is none
  std::string_view help;          // the option's help, in English
  std::string Texts::*text;
};

using CostCatalogueField = CatalogueField<CostTexts>;
using FanCoilCatalogueField = CatalogueField<FanCoilTexts>;

// In wizard order: page by page, and on each page by field index.
extern const std::array<CostCatalogueField, 16> cost_field_catalogue;
extern const std::array<FanCoilCatalogueField, 4> fan_coil_field_catalogue;

// The name of the option that fills field `index` of `page`; empty when there is none.
std::string_view option_for_field(std::string_view page, int index);

// "Txt" on the fan-coil parameter page, "Txt1" on the cost pages.
std::string_view field_array_name(std::string_view page);

// The texts of `page`'s fields in index order, as its check takes them.
template <std::size_t N, typename Texts, std::size_t M>
std::array<std::string, N> page_texts(const std::array<CatalogueField<Texts>, M>& fields,
                                      std::string_view page, const Texts& texts) {
  std::array<std::string, N> result;
  for (const auto& field : fields) {
    if (field.page == page) result.at(static_cast<std::size_t>(field.index)) = texts.*field.text;
  }
  return result;
}

}  // namespace acfee
