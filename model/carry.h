#pragma once
// Carrying a value from one step of a calculation to the next: the step writes its result with
// number_text (15 significant digits) and the next step reads that text back. carried() gives the
// value read back, without the caller handling the text.

namespace acfee {

// The double that number_text(x) reads back as, with leading_number or number_value alike (the
// two agree on every text number_text writes). Precondition: x is finite. A value within a few
// units of the 15th digit below the largest double rounds to a text beyond the range and reads
// back as infinity: callers check the result.
//
// Decided in binary where that is exact (magnitudes from 1e-8 to below 1e37), through the text
// elsewhere; the same double as text_carried(x) for every finite x.
double carried(double x);

// The same value the straightforward way: leading_number(number_text(x)). Kept as the reference
// the fast carry is checked and measured against.
double text_carried(double x);

}  // namespace acfee
