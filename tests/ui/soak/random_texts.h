#pragma once
// The texts a restless user types, drawn from one seeded generator so that every walk of the
// soak can be repeated exactly from its seed.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace acfee::ui::soak {

class RandomTexts {
 public:
  explicit RandomTexts(std::uint64_t seed) : engine_(seed) {}

  bool chance(double probability);
  int between(int low, int high);  // inclusive
  QString pick(const QStringList& texts);

  // A number text of value within [low, high] with up to `max_decimals` decimals, in one of the
  // plain forms a user types: "12.5", " 12.5", "12.5 ", "+12.5", "012.5".
  QString figure(double low, double high, int max_decimals = 3);

  // Three fan-coil powers, high >= middle >= low, all with the same number of decimals.
  QStringList falling_powers();

  // A text that is no non-negative number: letters, an exponent, full-width digits, a sign...
  QString non_number();

 private:
  QString decorated(const QString& plain);

  std::mt19937_64 engine_;
};

}  // namespace acfee::ui::soak
