#pragma once

#include <optional>
#include <string>

#include "bill/settlement.h"
#include "model/base_fee_mode.h"

namespace acfee {

// What acfee-calc is asked about a month's bills.
struct BillsRequest {
  std::optional<std::string> bills;    // --bills FILE, "-" for standard input
  std::string models;                  // --fan-coil-models FILE
  std::string month;                   // --month YYYY-MM
  std::optional<std::string> output;   // --output FILE: .csv, .xlsx or .jsonl
  std::optional<std::string> notices;  // --notices FILE.html
  bool bill_lines = false;             // --bill-lines: one row per item
  std::string plant_name;              // --plant-name, for the notices
  bool bills_template = false;         // --bills-template [FILE]
  bool models_template = false;        // --models-template [FILE]
  std::string template_file;           // the template's FILE; empty for standard output
  bool force = false;                  // --force: a template may replace an existing file
  std::optional<std::string> period;   // --period FROM:TO, YYYY-MM-DD each
  std::string due_date;                // --due-date YYYY-MM-DD
  std::string payment_note;            // --payment-note TEXT
  std::string contact;                 // --contact TEXT

  [[nodiscard]] bool wanted() const { return bills.has_value(); }
  [[nodiscard]] bool template_wanted() const { return bills_template || models_template; }
};

// What the plant's calculation hands the bills: the fee texts of the result page (the "0.00#"
// texts or what was typed over them), the charging basis, and the carried figures of the cost.
struct BillsPlant {
  std::string usage_fee_text;
  std::string base_fee_text;
  BaseFeeMode mode = BaseFeeMode::ByEnergy;
  PlantCostTexts cost;
};

}  // namespace acfee
