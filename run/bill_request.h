#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bill/settlement.h"
#include "model/base_fee_mode.h"
#include "sheet/payment_notices.h"

namespace acfee {

// How far the usage table has been read: its rows so far, and the bytes read of its size (both
// 0 when the size is unknown). Returning false stops the run, which then writes nothing.
using BillsProgress =
    std::function<bool(std::size_t rows, std::uintmax_t bytes_read, std::uintmax_t size)>;

// Writes the notices as PDF to `file` (a temporary beside the name asked for); returns why not,
// empty when written. A front end that links a PDF renderer gives it; the runs know none.
using PdfNoticesWriter =
    std::function<std::string(const std::filesystem::path& file, const NoticesParts& parts)>;

// What acfee-calc is asked about a month's bills.
struct BillsRequest {
  std::optional<std::string> bills;    // --bills FILE, "-" for standard input
  std::string models;                  // --fan-coil-models FILE
  std::string month;                   // --month YYYY-MM
  std::optional<std::string> output;   // --output FILE: .csv, .xlsx or .jsonl
  std::optional<std::string> notices;  // --notices FILE.html, or FILE.pdf
  bool bill_lines = false;             // --bill-lines: one row per item
  bool keep_items = false;             // the bills keep their items, for a front end to show
  std::string plant_name;              // --plant-name, for the notices
  bool bills_template = false;         // --bills-template [FILE]
  bool models_template = false;        // --models-template [FILE]
  std::string template_file;           // the template's FILE; empty for standard output
  BillsProgress progress;              // told every few rows, when set
  PdfNoticesWriter pdf_notices;        // how a FILE.pdf is written; without it one is refused
  bool force = false;                  // --force: a template may replace an existing file
  std::optional<std::string> period;   // --period FROM:TO, YYYY-MM-DD each
  std::string due_date;                // --due-date YYYY-MM-DD
  std::string payment_note;            // --payment-note TEXT
  std::string contact;                 // --contact TEXT

  [[nodiscard]] bool wanted() const { return bills.has_value(); }
  [[nodiscard]] bool template_wanted() const { return bills_template || models_template; }
};

// What the plant's calculation hands the bills: the fee texts of the result page (the "0.00#"
// texts or what was typed over them), the charging basis, and the carried figures of the cost;
// or fees typed in without a plant, and then no cost.
struct BillsPlant {
  std::string usage_fee_text;
  std::string base_fee_text;
  BaseFeeMode mode = BaseFeeMode::ByEnergy;
  std::optional<PlantCostTexts> cost;
};

}  // namespace acfee
