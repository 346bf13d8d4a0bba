#pragma once
// The acceptance rules of the six input pages. Each check is an ordered list of rules over the
// page's field texts, exactly as they stand; the first rule that fails gives the one message and
// the index of the field to focus. Checks report rejections as values; they never throw.

#include <array>
#include <string>
#include <string_view>

#include "model/base_fee_mode.h"
#include "model/numbers.h"

namespace acfee {

struct CheckResult {
  bool accepted = true;
  std::string message;  // empty on acceptance
  int focus_index = 0;  // index into the page's text-box array; unused on acceptance

  static CheckResult accept() { return {}; }
  static CheckResult reject(std::string_view message, int focus_index) {
    return {false, std::string(message), focus_index};
  }
  friend bool operator==(const CheckResult&, const CheckResult&) = default;
};

// is_number(text) and leading_number(text) not below 0 (so -0 passes).
bool is_non_negative_number(std::string_view text);
bool is_non_negative_number(const NumberReading& reading);

// Texts in field-index order: Txt1(0), Txt1(1), ... (Txt(0), ... on the fan-coil page).
CheckResult check_d_dj(const std::array<std::string, 5>& texts);
CheckResult check_r_dj(const std::array<std::string, 3>& texts);
CheckResult check_s_dj(const std::array<std::string, 2>& texts);
CheckResult check_qt_dj(const std::array<std::string, 3>& texts);
CheckResult check_n_dj(const std::array<std::string, 3>& texts, BaseFeeMode mode);
CheckResult check_fpcs(const std::array<std::string, 4>& texts);

// The same checks over the fields already read (read_number), in the same order: the same rules
// judge them, so a caller that reads each field once gets exactly the text checks' result.
CheckResult check_d_dj_readings(const std::array<NumberReading, 5>& readings);
CheckResult check_r_dj_readings(const std::array<NumberReading, 3>& readings);
CheckResult check_s_dj_readings(const std::array<NumberReading, 2>& readings);
CheckResult check_qt_dj_readings(const std::array<NumberReading, 3>& readings);
CheckResult check_n_dj_readings(const std::array<NumberReading, 3>& readings, BaseFeeMode mode);
CheckResult check_fpcs_readings(const std::array<NumberReading, 4>& readings);

}  // namespace acfee
