#pragma once
// Which command-line option stands for which field of which page. The options are registered,
// the pages' texts gathered for their checks, and a rejected field named back to the user, all
// from these two tables, so the three can never disagree.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/field_texts.h"

namespace acfee {

template <typename Texts>
struct FieldOption {
  std::string_view name;  // the long option, without its dashes
  std::string_view page;  // the page class whose field it fills
  int index;              // the field's index in the page's text-box array
  std::string Texts::*text;
  std::string_view help;
};

using CostFieldOption = FieldOption<CostTexts>;
using FanCoilFieldOption = FieldOption<FanCoilTexts>;

extern const std::array<CostFieldOption, 16> cost_field_options;
extern const std::array<FanCoilFieldOption, 4> fan_coil_field_options;

// The name of the option that fills field `index` of `page`; empty when there is none.
std::string_view option_for_field(std::string_view page, int index);

// "Txt" on the fan-coil parameter page, "Txt1" on the cost pages.
std::string_view field_array_name(std::string_view page);

// The texts of `page`'s fields in index order, as its check takes them.
template <std::size_t N, typename Texts, std::size_t M>
std::array<std::string, N> page_texts(const std::array<FieldOption<Texts>, M>& options,
                                      std::string_view page, const Texts& texts) {
  std::array<std::string, N> result;
  for (const auto& option : options) {
    if (option.page == page) result.at(static_cast<std::size_t>(option.index)) = texts.*option.text;
  }
  return result;
}

}  // namespace acfee
