#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace acfee {

// The nine pages, in the order the wizard walks them.
enum class PageId : std::size_t {
  Frm,
  Frm_d_dj,
  Frm_r_dj,
  Frm_s_dj,
  Frm_qt_dj,
  Frm_n_dj,
  frm_dj,
  Frm_fpcs,
  Frm_fpdj,
};
inline constexpr std::size_t page_count = 9;

// The page's class name: "Frm", "Frm_d_dj", ...
constexpr std::string_view page_name(PageId id) {
  constexpr std::array<std::string_view, page_count> names{"Frm",      "Frm_d_dj",  "Frm_r_dj",
                                                           "Frm_s_dj", "Frm_qt_dj", "Frm_n_dj",
                                                           "frm_dj",   "Frm_fpcs",  "Frm_fpdj"};
  return names[static_cast<std::size_t>(id)];
}

}  // namespace acfee
