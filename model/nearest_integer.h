#pragma once
// Rounding an exactly scaled value to an integer without a decimal text: the carry between the
// calculation's steps and the "0.00#" display form both decide their last digit this way.

namespace acfee {

// The integer nearest to the exact value hi + error, ties to even, as a correctly rounded decimal
// conversion rounds. hi is the rounded scaled value, of magnitude below 2^52, and `error` stands
// for the sign of the exact value minus hi (the remainder of one fused multiply-add). rint alone is
// right unless hi lies exactly half-way between two integers; then the sign of what rounding
// dropped decides.
inline double nearest_integer(double hi, double error) {
  // rint without a library call: adding 2^52 to a value below 2^52 leaves no bits for its
  // fraction, so the sum rounds it to an integer, ties to even, as rint does.
  const double q = (hi + 0x1p52) - 0x1p52;
  const double fraction = hi - q;  // exact: hi and q are this close
  if (fraction == 0.5 && error > 0) return q + 1;
  if (fraction == -0.5 && error < 0) return q - 1;
  return q;
}

}  // namespace acfee
