#pragma once
// A reader of amounts in Chinese capitals, written apart from the writer so that a total's
// capitals can be read back and compared with its figures. It takes only the forms the writer
// should make: each digit but 零 followed by its place (拾佰仟) or by a unit (万, 亿, 元, 角, 分),
// places falling within a group of four, one 零 for a run of zeros and only before a digit that
// is not 0, 整 alone after 元 and only when there are no 角 and 分; ¥0.00 is 零元整.

#include <array>
#include <optional>
#include <string_view>

#include "bill/decimal.h"

namespace acfee::fuzz {

namespace capitals_reader {

// Every character the capitals use is three bytes in UTF-8.
constexpr std::size_t character_size = 3;

constexpr std::array<std::string_view, 10> digits{"零", "壹", "贰", "叁", "肆",
                                                  "伍", "陆", "柒", "捌", "玖"};
constexpr std::array<std::string_view, 3> places{"拾", "佰", "仟"};  // 10^1 to 10^3

template <std::size_t n>
int index_of(const std::array<std::string_view, n>& table, std::string_view character) {
  for (std::size_t i = 0; i < n; ++i) {
    if (table[i] == character) return static_cast<int>(i);
  }
  return -1;
}

struct Reading {
  Int128 yuan = 0;     // the groups above the one being read, placed
  Int128 group = 0;    // the group being read, below 10^4 times what 万 placed
  int digit = -1;      // a digit not yet followed by its place or unit
  int last_place = 4;  // the last place of the group: each must be below the one before
  bool zero = false;   // a 零 read, so a digit that is not 0 must follow
  bool any = false;    // a digit that is not 0 read
  bool after_yuan = false;
  int jiao = -1;
  int fen = -1;
  bool whole = false;  // 整 read: nothing may follow

  // The digit before a unit (0 when the group ended in zeros), which the unit takes.
  int take_digit() {
    const int d = digit < 0 ? 0 : digit;
    digit = -1;
    return d;
  }
};

// Reads one character into `r`; false when it cannot stand there.
inline bool read_character(Reading& r, std::string_view c) {
  if (r.whole) return false;
  if (const int d = index_of(digits, c); d >= 0) {
    if (r.digit >= 0) return false;
    if (d == 0) {
      if (r.zero || !r.any || r.jiao >= 0) return false;
      r.zero = true;
      return true;
    }
    r.digit = d;
    r.zero = false;
    r.any = true;
    return true;
  }
  if (const int p = index_of(places, c); p >= 0) {
    const int place = p + 1;
    if (r.after_yuan || r.digit <= 0 || place >= r.last_place) return false;
    r.group += r.take_digit() * power_of_ten(place);
    r.last_place = place;
    return true;
  }
  if (r.zero) return false;  // a 零 stands only before a digit
  if (c == "万" || c == "亿") {
    if (r.after_yuan || !r.any) return false;
    const Int128 value = r.group + r.take_digit();
    if (c == "万") {
      if (value == 0) return false;  // 万 closes only a group with a digit
      r.group = value * 10'000;
    } else {
      r.yuan = (r.yuan + value) * 100'000'000;
      r.group = 0;
    }
    r.last_place = 4;
    return true;
  }
  if (c == "元") {
    if (r.after_yuan || !r.any) return false;
    r.yuan += r.group + r.take_digit();
    r.group = 0;
    r.after_yuan = true;
    return true;
  }
  if (c == "角" || c == "分") {
    if (r.digit <= 0 || r.fen >= 0 || (c == "角" && r.jiao >= 0)) return false;
    if (!r.after_yuan && (r.yuan != 0 || r.group != 0)) return false;  // yuan without 元
    (c == "角" ? r.jiao : r.fen) = r.take_digit();
    return true;
  }
  if (c == "整") {
    if (!r.after_yuan || r.digit >= 0 || r.jiao >= 0 || r.fen >= 0) return false;
    r.whole = true;
    return true;
  }
  return false;
}

}  // namespace capitals_reader

// The amount in fen that `capitals` writes, or nothing when it is not written as the rules say.
inline std::optional<Int128> read_capitals(std::string_view capitals) {
  using namespace capitals_reader;
  if (capitals == "零元整") return Int128{0};
  if (capitals.size() % character_size != 0) return std::nullopt;
  Reading r;
  for (std::size_t i = 0; i < capitals.size(); i += character_size) {
    if (!read_character(r, capitals.substr(i, character_size))) return std::nullopt;
  }
  const bool ended = r.whole || r.jiao >= 0 || r.fen >= 0;
  if (!ended || r.digit >= 0 || r.zero || (r.after_yuan && r.yuan == 0)) return std::nullopt;
  return r.yuan * 100 + (r.jiao < 0 ? 0 : r.jiao) * 10 + (r.fen < 0 ? 0 : r.fen);
}

}  // namespace acfee::fuzz
