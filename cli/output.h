#pragma once
// What acfee-calc prints: the pages' figures as plain lines, or one JSON object per run.

#include <ostream>
#include <span>
#include <string_view>

#include "calculator/first_rejection.h"
#include "calculator/metered_shares.h"
#include "model/calculation.h"
#include "model/no_result.h"
#include "model/table_language.h"

namespace acfee {

// The result page's two fees with their units, then, when asked, the fan-coil page's caption and
// its four prices, each as "label figure unit" in the "0.00#" form the pages show.
void print_figures(const Calculation& calculation, std::ostream& out);
// The page's message, then a line naming the option, the page and the field.
// The page's message, then the option and the page: in Chinese by their captions.
void print_rejection(const Rejection& rejection, TableLanguage language, std::ostream& err);
// The message the wizard shows, then an English hint.
void print_no_result(NoResult reason, std::ostream& err);

// One line per metered share: the share, then both fees as the result page shows them.
void print_sweep(std::span<const ShareFigures> sweep, std::string_view base_fee_unit,
                 std::ostream& out);

// One JSON object on one line; with --sweep-metered it holds the array "sweep".
void print_figures_json(const Calculation& calculation, std::ostream& out,
                        std::span<const ShareFigures> sweep = {});
void print_rejection_json(const Rejection& rejection, std::ostream& out);
void print_no_result_json(NoResult reason, std::ostream& out);

}  // namespace acfee
