/*
 * Draws all its random texts from the one engine_, so the same seed and the same order of calls
 * give the same texts. Numbers are drawn as whole units of the last decimal, turned into text by
 * scaled_text and then dressed up by decorated, which leaves their value alone. An added, removed
 * or reordered draw changes everything that follows it for a given seed.
 */
#include "tests/ui/soak/random_texts.h"

#include <cmath>

namespace acfee::ui::soak {

namespace {

// `units` of 10^-decimals as a plain decimal text: 1234 with 2 decimals is "12.34".
QString scaled_text(std::int64_t units, int decimals) {
  // Padding leaves a digit before the point: 5 with 2 decimals becomes "005" and then "0.05".
  // `units` must not be negative.
  QString digits = QString::number(units).rightJustified(decimals + 1, QLatin1Char('0'));
  if (decimals > 0) digits.insert(digits.size() - decimals, QLatin1Char('.'));
  return digits;
}

}  // namespace

bool RandomTexts::chance(double probability) {
  return std::bernoulli_distribution(probability)(engine_);
}

int RandomTexts::between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

// `texts` must not be empty, or the range passed to between would run from 0 to -1.
QString RandomTexts::pick(const QStringList& texts) {
  return texts[between(0, static_cast<int>(texts.size()) - 1)];
}

QString RandomTexts::figure(double low, double high, int max_decimals) {
  const int decimals = between(0, max_decimals);
  const double scale = std::pow(10.0, decimals);
  // Rounding inwards keeps the value within the limits: 0.25 to 1.75 with one decimal gives 3 to
  // 17 units, 0.3 to 1.7. As decimals can be 0, a whole number must lie between low and high.
  const auto units = std::uniform_int_distribution<std::int64_t>(
      static_cast<std::int64_t>(std::ceil(low * scale)),
      static_cast<std::int64_t>(std::floor(high * scale)))(engine_);
  return decorated(scaled_text(units, decimals));
}

QStringList RandomTexts::falling_powers() {
  const int decimals = between(0, 2);
  const auto scale = static_cast<std::int64_t>(std::pow(10.0, decimals));
  using Draw = std::uniform_int_distribution<std::int64_t>;
  // Always above 0.5 and at most 20: with two decimals 51 to 2000 units, 0.51 to 20.00. Each later
  // draw is capped by the one before, so equal powers and zeros can occur below it.
  const std::int64_t high = Draw(scale / 2 + 1, 20 * scale)(engine_);
  const std::int64_t middle = Draw(0, high)(engine_);
  const std::int64_t low = Draw(0, middle)(engine_);
  return {decorated(scaled_text(high, decimals)), decorated(scaled_text(middle, decimals)),
          decorated(scaled_text(low, decimals))};
}

QString RandomTexts::non_number() {
  static const QStringList texts{
      QString(),
      QStringLiteral(" "),
      QStringLiteral("abc"),
      QStringLiteral("-1"),
      QStringLiteral("1e3"),
      QStringLiteral(u"１２"),
      QStringLiteral("12abc"),
      QStringLiteral("1.2.3"),
      QStringLiteral("0x10"),
      QStringLiteral("1,000"),
      QStringLiteral(u"十"),
      QStringLiteral("--5"),
      QStringLiteral("+-1"),
      QStringLiteral("."),
      QStringLiteral("- 3"),
      QStringLiteral(u"5元"),
  };
  return pick(texts);
}

QString RandomTexts::decorated(const QString& plain) {
  // Four of the eight draws decorate, so about half of the numbers stay plain.
  switch (between(0, 7)) {
    case 0:
      return QStringLiteral(" ") + plain;
    case 1:
      return plain + QStringLiteral("  ");
    case 2:
      return QStringLiteral("+") + plain;
    case 3:
      return QStringLiteral("0") + plain;
    default:
      return plain;
  }
}

}  // namespace acfee::ui::soak
