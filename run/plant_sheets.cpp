#include "run/plant_sheets.h"

#include "model/file_paths.h"
#include "model/no_result.h"
#include "sheet/calculation_sheet.h"
#include "sheet/sheet_shares.h"

namespace acfee {

PlantSheets::PlantSheets(TableSink& priced, const std::string& path,
                         std::chrono::year_month_day made_on)
    : priced_(priced),
      path_(path),
      made_on_(made_on),
      file_(path_from_utf8(path)),
      rows_file_(path_from_utf8(path + ".rows")) {
  // The run's file rules have refused a folder and a place where no file can be made.
  out_.open(file_.temporary(), std::ios::binary);
  rows_.open(rows_file_.temporary(),
             std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
  if (!out_.is_open() || !rows_.is_open()) {
    error_ = "cannot write the calculation sheets " + path_;
    return;
  }
  out_ << sheets_start();
}

void PlantSheets::begin(std::span<const std::string> names, const TableHeader& header) {
  priced_.begin(names, header);
  texts_.emplace(header);
}

void PlantSheets::row(const PricedRow& row) {
  priced_.row(row);
  if (const auto* calculation = std::get_if<Calculation>(&row.outcome)) {
    sheet_of(row, *calculation);
  } else if (const auto* rejection = std::get_if<Rejection>(&row.outcome)) {
    without_sheet(row, "输入被拒", rejection->message);
  } else if (const auto* reason = std::get_if<NoResult>(&row.outcome)) {
    without_sheet(row, "无计算结果", no_result_message(*reason));
  } else {
    without_sheet(row, "行格式错误", std::get<Malformed>(row.outcome).message);
  }
  if (!out_ || !rows_) write_failed();
}

void PlantSheets::sheet_of(const PricedRow& row, const Calculation& calculation) {
  const PlantRequest request = texts_->request_of(row.cells);
  const auto shares = sheet_share_table(request, calculation);
  if (const auto* at = std::get_if<ShareNoResult>(&shares)) {
    without_sheet(row, "比例表无结果",
                  "按量收费比例 " + at->metered_percent_text + "% 时：" +
                      std::string(no_result_message(at->reason)));
    return;
  }
  const SheetPlant plant{std::string(row.plant),
                         request.cost,
                         request.fan_coil,
                         request.usage_fee_text.has_value(),
                         request.base_fee_text.has_value(),
                         row.line};
  out_ << plant_sheet(plant, calculation, std::get<std::vector<ShareFigures>>(shares), made_on_);
  ++sheets_;
}

void PlantSheets::without_sheet(const PricedRow& row, std::string_view what, std::string_view why) {
  rows_ << row_without_sheet({row.line, row.plant, what, why});
  ++rows_without_;
}

void PlantSheets::write_failed() {
  if (error_.empty()) error_ = "cannot write the calculation sheets " + path_;
}

bool PlantSheets::failed() const {
  return !error_.empty() || priced_.failed();
}

std::string PlantSheets::finish() {
  if (error_.empty() && rows_without_ > 0) {
    out_ << rows_without_sheet_start();
    rows_.seekg(0);
    out_ << rows_.rdbuf();
    out_ << rows_without_sheet_end();
  }
  if (sheets_ == 0 && rows_without_ == 0) out_ << no_rows_for_sheets();
  out_ << sheets_end();
  out_.close();
  if (!out_ || !rows_) write_failed();
  if (!error_.empty()) return error_;
  if (std::string error = priced_.finish(); !error.empty()) return error;
  return file_.commit();
}

}  // namespace acfee
