#include "bill/capitals.h"

#include <array>
#include <string_view>

namespace acfee {

namespace {

constexpr std::array<std::string_view, 10> digits{"零", "壹", "贰", "叁", "肆",
                                                  "伍", "陆", "柒", "捌", "玖"};
constexpr std::array<std::string_view, 4> places{"", "拾", "佰", "仟"};
// The unit closing each group of four, from the group of the yuan up; the 万亿 group's 亿 is
// written after it when the 亿 group itself is all zeros (壹万亿元整, 壹万零壹亿元整).
constexpr std::array<std::string_view, 4> group_units{"", "万", "亿", "万"};

// The yuan as capitals, without 元. Zeros are remembered and written as one 零 only when a
// nonzero digit follows them.
struct Capitals {
  std::string text;
  bool zero_pending = false;

  void digit(int d, std::string_view place) {
    if (d == 0) {
      if (!text.empty()) zero_pending = true;
      return;
    }
    if (zero_pending) text += digits[0];
    zero_pending = false;
    text += digits[static_cast<std::size_t>(d)];
    text += place;
  }
};

void write_yuan(Capitals& capitals, long long yuan) {
  std::array<int, 16> digit_at{};  // digit_at[p]: the digit of 10^p
  int top = -1;
  for (long long rest = yuan; rest > 0; rest /= 10)
    digit_at[static_cast<std::size_t>(++top)] = rest % 10;
  for (int p = top; p >= 0; --p) {
    capitals.digit(digit_at[static_cast<std::size_t>(p)], places[static_cast<std::size_t>(p % 4)]);
    if (p % 4 != 0) continue;
    const int group = p / 4;
    bool group_has_digit = false;
    for (int q = p; q < p + 4 && q <= top; ++q)
      group_has_digit |= digit_at[static_cast<std::size_t>(q)] != 0;
    if (group_has_digit) capitals.text += group_units[static_cast<std::size_t>(group)];
    if (group == 2 && !group_has_digit && top >= 12) capitals.text += "亿";
  }
}

}  // namespace

std::string amount_in_capitals(Int128 fen) {
  if (fen == 0) return "零元整";
  const auto yuan = static_cast<long long>(fen / 100);
  const int jiao = static_cast<int>(fen / 10 % 10);
  const int fen_digit = static_cast<int>(fen % 10);
  Capitals capitals;
  if (yuan > 0) {
    write_yuan(capitals, yuan);
    capitals.text += "元";
    if (jiao == 0 && fen_digit == 0) return capitals.text + "整";
    // Zeros that ended the yuan are still pending: they become the 零 after 元.
  }
  capitals.digit(jiao, "角");
  capitals.digit(fen_digit, "分");
  return capitals.text;
}

}  // namespace acfee
