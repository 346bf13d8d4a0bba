// Any bytes as a month of bills: the models table and the usage table (CSV text in UTF-8 or
// GB18030, or XLSX workbooks), with the fees, the basis and the plant's cost taken from the input,
// billed by the whole bills run into a scratch folder in memory, twice: the bills as JSON Lines
// with the notices and the settlement as JSON, then the bills table (CSV or XLSX, by bill or by
// item) with the settlement in plain lines. Then what must always hold:
//   - both runs end alike: every bill issued (0), some not (2), or a clear error (1) and then no
//     file written at all; no file is ever left beside the outputs;
//   - a bill is issued, with its amounts and capitals and no reason, or not issued, with reasons
//     and no amounts, never both; an issued bill's total is its base and usage amounts, each the
//     sum of its items' rounded amounts; the capitals of a total read back to that total;
//   - every record of the usage table after its header is one item of one bill, counted once:
//     the items' lines are distinct and as many as the table's records, each user has one bill;
//   - the settlement counts the bills and its totals are the sums of the bills issued;
//   - the bills table says what the JSON Lines say, bill by bill or item by item;
//   - the notices hold only their own markup, every text of the input escaped, one notice per
//     issued bill with its user, its total and its capitals, and the bills not issued listed.
//
// The input: a first line of tab-separated settings, then the models table, then
// "\n\x1e\x1e\n", then the usage table. The settings are the usage fee, the base fee, the basis
// ("area" charges by area, anything else by energy), the monthly fixed cost, the running cost
// per hour, the working days, the plant's name, and letters that choose how the run is asked:
// x the bills table as XLSX (else CSV), l one row per item, i the usage table on standard input,
// m the models table on standard input (unless the usage table is), n no models table.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bill/bill_table.h"
#include "cli/run_outcomes.h"
#include "fuzz/capitals_reader.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/html_markup.h"
#include "fuzz/table_record_count.h"
#include "messages/messages.h"
#include "run/bill_request.h"
#include "run/bill_run.h"
#include "table/table_records.h"

namespace {

using acfee::Int128;
using acfee::fuzz::require;
namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::string_view table_separator = "\n\x1e\x1e\n";

struct MonthInput {
  acfee::BillsPlant plant;
  std::string plant_name;
  bool xlsx_table = false;
  bool item_rows = false;
  bool usage_on_standard_input = false;
  bool models_on_standard_input = false;
  bool no_models = false;
  std::string models;
  std::string usage;
};

MonthInput month_input(std::string_view bytes) {
  MonthInput month;
  const std::size_t line_end = std::min(bytes.find('\n'), bytes.size());
  const auto settings = acfee::fuzz::split(bytes.substr(0, line_end), '\t', 8);
  month.plant.usage_fee_text = settings[0];
  month.plant.base_fee_text = settings[1];
  month.plant.mode =
      settings[2] == "area" ? acfee::BaseFeeMode::ByArea : acfee::BaseFeeMode::ByEnergy;
  month.plant.cost = {settings[3], settings[4], settings[5]};
  month.plant_name = settings[6];
  const std::string& letters = settings[7];
  const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
  month.xlsx_table = has('x');
  month.item_rows = has('l');
  month.usage_on_standard_input = has('i');
  month.models_on_standard_input = has('m') && !month.usage_on_standard_input;
  month.no_models = has('n');
  const std::string_view tables = bytes.substr(std::min(line_end + 1, bytes.size()));
  const std::size_t cut = tables.find(table_separator);
  month.models = tables.substr(0, cut);
  if (cut != std::string_view::npos) month.usage = tables.substr(cut + table_separator.size());
  return month;
}

// The run's folder: in memory where the system has /dev/shm, one per process, made for each
// input and removed after it (libFuzzer ends without running handlers registered with atexit).
fs::path scratch_folder() {
  std::error_code no_shm;
  const fs::path base =
      fs::is_directory("/dev/shm", no_shm) ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("acfee-bills-fuzz-" + std::to_string(getpid()));
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(scratch_folder(), ignored);  // left by an aborted process of the same id
    fs::create_directories(scratch_folder());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(scratch_folder(), ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};

fs::path in_scratch(std::string_view name) {
  return scratch_folder() / name;
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> scratch_files() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(scratch_folder())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

struct RunOutcome {
  int status = 0;
  std::string out;
  std::string err;
};

// acfee-calc's words begin its every line, in English or in Chinese, as the table's header is.
bool said_by_acfee_calc(std::string_view err) {
  return err.starts_with("acfee-calc: ") || err.starts_with("acfee-calc：");
}

// Standard error without the warning that notices name no plant, which only a run that writes
// notices gives: the catalogue's line, in either language, whole.
std::string without_notices_warning(std::string_view err) {
  const acfee::Problem warning{acfee::ProblemKind::notices_without_plant_name};
  const std::string english = acfee::message_of(warning, acfee::TableLanguage::english) + "\n";
  const std::string chinese = acfee::message_of(warning, acfee::TableLanguage::chinese) + "\n";
  std::string kept;
  for (std::size_t at = 0; at < err.size();) {
    std::size_t end = err.find('\n', at);
    end = end == std::string_view::npos ? err.size() : end + 1;
    const std::string_view line = err.substr(at, end - at);
    if (line != english && line != chinese) kept += line;
    at = end;
  }
  return kept;
}

// The one call of the bills run: its options as acfee-calc would pass them, the tables read
// from the scratch folder or from standard input, the outputs written into the scratch folder,
// and the outcome shown as acfee-calc shows it.
RunOutcome run_month(const MonthInput& month, const std::optional<std::string>& output,
                     bool notices, bool json) {
  acfee::BillsRequest request;
  request.bills = month.usage_on_standard_input ? "-" : in_scratch("usage.csv").string();
  if (!month.no_models) {
    request.models = month.models_on_standard_input ? "-" : in_scratch("models.csv").string();
  }
  request.month = "2026-07";
  if (output) request.output = in_scratch(*output).string();
  if (notices) request.notices = in_scratch("notices.html").string();
  request.bill_lines = month.item_rows;
  request.plant_name = month.plant_name;
  std::istringstream in(month.usage_on_standard_input    ? month.usage
                        : month.models_on_standard_input ? month.models
                                                         : std::string());
  const acfee::BillsOutcome outcome = acfee::run_bills(request, month.plant, json, in);
  std::ostringstream out, err;
  const int status =
      acfee::show_bills_outcome(outcome, !output, json, acfee::TableLanguage::english, out, err);
  return {status, out.str(), err.str()};
}

// An amount text in fen: digits, then a point and at most two decimals (exactly two when
// `two_decimals`), "-" before a negative one.
std::optional<Int128> fen_of(std::string_view text, bool two_decimals) {
  bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || whole.size() > 36 || decimals.size() > 2) return std::nullopt;
  if (two_decimals && decimals.size() != 2) return std::nullopt;
  Int128 fen = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    fen = fen * 10 + (c - '0');
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const char c = i < decimals.size() ? decimals[i] : '0';
    if (c < '0' || c > '9') return std::nullopt;
    fen = fen * 10 + (c - '0');
  }
  return negative ? -fen : fen;
}

Int128 json_fen(const Json& value) {
  require(value.is_string());
  const auto fen = fen_of(value.get<std::string>(), true);
  require(fen.has_value());
  return *fen;
}

struct ItemSeen {
  std::size_t line = 0;
  bool priced = false;
  Int128 base = 0, usage = 0, amount = 0;
};

struct BillSeen {
  std::string user;
  std::size_t items = 0;
  bool issued = false;
  Int128 base = 0, usage = 0, total = 0;
  std::string capitals;
  std::vector<std::string> messages;
  std::vector<ItemSeen> lines;
};

ItemSeen item_of(const Json& json, bool bill_issued) {
  require(json.is_object() && json["line"].is_number_unsigned() && json["messages"].is_array());
  ItemSeen item;
  item.line = json["line"].get<std::size_t>();
  item.priced = json["messages"].empty();
  if (!item.priced) {
    require(!bill_issued && json["messages"].size() == 1 && json["amount"].is_null());
    return item;
  }
  item.base = json_fen(json["base_amount"]);
  item.usage = json_fen(json["usage_amount"]);
  item.amount = json_fen(json["amount"]);
  require(item.amount == item.base + item.usage);
  return item;
}

// One line of the JSON Lines, checked on its own: issued or not, and an issued bill's sums.
BillSeen bill_of(std::string_view line) {
  const Json json = Json::parse(line, nullptr, false);
  // A bill's user is null when its rows name none.
  require(!json.is_discarded() && json.is_object() &&
          (json["user"].is_string() || json["user"].is_null()) &&
          json["items"].is_number_unsigned() && json["messages"].is_array() &&
          json["lines"].is_array() && json["status"].is_string());
  BillSeen bill;
  if (json["user"].is_string()) bill.user = json["user"].get<std::string>();
  bill.items = json["items"].get<std::size_t>();
  const std::string status = json["status"].get<std::string>();
  require(status == "issued" || status == "not_issued");
  bill.issued = status == "issued";
  for (const Json& message : json["messages"]) {
    require(message.is_string() && !message.get<std::string>().empty());
    bill.messages.push_back(message.get<std::string>());
  }
  for (const Json& item : json["lines"]) bill.lines.push_back(item_of(item, bill.issued));
  require(bill.lines.size() == bill.items && bill.items > 0);
  if (!bill.issued) {
    require(!bill.messages.empty() && json["total"].is_null() && json["base_amount"].is_null() &&
            json["usage_amount"].is_null() && json["total_in_words"].is_null());
    return bill;
  }
  require(bill.messages.empty() && json["total_in_words"].is_string());
  bill.base = json_fen(json["base_amount"]);
  bill.usage = json_fen(json["usage_amount"]);
  bill.total = json_fen(json["total"]);
  bill.capitals = json["total_in_words"].get<std::string>();
  Int128 base = 0, usage = 0, amounts = 0;
  for (const ItemSeen& item : bill.lines) {
    require(item.priced);
    base += item.base;
    usage += item.usage;
    amounts += item.amount;
  }
  require(bill.base == base && bill.usage == usage && bill.total == amounts &&
          bill.total == bill.base + bill.usage);
  require(acfee::fuzz::read_capitals(bill.capitals) == bill.total);
  return bill;
}

std::vector<BillSeen> bills_of(std::string_view json_lines) {
  std::vector<BillSeen> bills;
  require(json_lines.empty() || json_lines.ends_with('\n'));
  for (const std::string& line : acfee::fuzz::split(json_lines, '\n')) {
    if (!line.empty()) bills.push_back(bill_of(line));
  }
  return bills;
}

// Every record after the usage header is one item of one bill, and each user has one bill.
void check_rows_counted_once(const MonthInput& month, const std::vector<BillSeen>& bills) {
  std::set<std::string> users;
  std::set<std::size_t> lines;
  std::size_t items = 0;
  for (const BillSeen& bill : bills) {
    require(users.insert(bill.user).second);
    for (const ItemSeen& item : bill.lines) require(lines.insert(item.line).second);
    items += bill.items;
  }
  require(items == acfee::fuzz::records_after_header(month.usage));
}

void check_settlement(std::string_view out, const std::vector<BillSeen>& bills) {
  require(out.ends_with('\n') && out.find('\n') == out.size() - 1);
  const Json json = Json::parse(out, nullptr, false);
  require(!json.is_discarded() && json.is_object());
  std::size_t issued = 0;
  Int128 base = 0, usage = 0, total = 0;
  for (const BillSeen& bill : bills) {
    if (!bill.issued) continue;
    ++issued;
    base += bill.base;
    usage += bill.usage;
    total += bill.total;
  }
  require(json["bills_issued"] == issued && json["bills_not_issued"] == bills.size() - issued);
  require(json_fen(json["base_total"]) == base && json_fen(json["usage_total"]) == usage &&
          json_fen(json["grand_total"]) == total);
  require(json_fen(json["difference"]) == total - json_fen(json["plant_cost"]));
}

// The line a message names ("line 7: …"), 0 for none.
std::size_t line_named(std::string_view message) {
  if (!message.starts_with("line ")) return 0;
  std::size_t line = 0;
  for (const char c : message.substr(5)) {
    if (c < '0' || c > '9') break;
    line = line * 10 + static_cast<std::size_t>(c - '0');
  }
  return line;
}

// Whether `cell` gives the bill's `messages` (the JSON Lines', always English): the same texts
// joined by `separator` (ended by it when `ended`) under English, or under Chinese as many
// reasons, each naming the line its message names.
bool same_reasons(std::string_view cell, std::string_view separator,
                  const std::vector<std::string>& messages, bool ended) {
  std::string english;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    english += messages[i];
    if (ended || i + 1 < messages.size()) english += separator;
  }
  if (cell == english || cell == "'" + english) return true;
  std::size_t at = 0;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (const std::size_t line = line_named(messages[i]); line != 0) {
      const std::string named = "第 " + std::to_string(line) + " 行：";
      if (cell.substr(at, named.size()) != named &&
          cell.substr(at, named.size() + 1) != "'" + named)
        return false;
    }
    if (!ended && i + 1 == messages.size()) return at < cell.size();
    const std::size_t next = cell.find(separator, at);
    if (next == std::string_view::npos) return false;
    at = next + separator.size();
  }
  return at == cell.size();
}

// `text` found in `html` at or after `from`; the place after it.
std::size_t found_after(std::string_view html, std::size_t from, const std::string& text) {
  const std::size_t at = html.find(text, from);
  require(at != std::string_view::npos);
  return at + text.size();
}

void check_notices(std::string_view html, const MonthInput& month,
                   const std::vector<BillSeen>& bills) {
  using acfee::fuzz::escaped_for_html;
  require(acfee::fuzz::only_own_markup(html));
  std::size_t at = 0;
  std::size_t notices = 0;
  for (const BillSeen& bill : bills) {
    if (!bill.issued) continue;
    ++notices;
    std::string number = std::to_string(notices);
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    at = found_after(html, at, "<section class=\"notice\">");
    at = found_after(html, at, "<p class=\"number\">编号：2026-07-" + number + "</p>");
    at = found_after(
        html, at, "<div class=\"heading\"><span>" + escaped_for_html(month.plant_name) + "</span>");
    at = found_after(html, at, "<p>计费期间：2026-07-01 至 2026-07-31</p>");
    at = found_after(html, at, "<p class=\"typed\">用户：" + escaped_for_html(bill.user) + "</p>");
    at = found_after(html, at,
                     "<p class=\"total\">应缴金额：¥" + acfee::yuan_text(bill.total) +
                         "　人民币（大写）：" + bill.capitals + "</p>");
  }
  for (std::size_t i = 0; (i = html.find("<section class=\"notice\">", i)) != std::string::npos;
       ++i) {
    require(notices-- > 0);
  }
  require(notices == 0);
  // The bills not issued, each with as many reasons (in Chinese) as the bill has messages.
  for (const BillSeen& bill : bills) {
    if (bill.issued) continue;
    at = found_after(html, at,
                     "<tr><td class=\"typed\">" +
                         escaped_for_html(bill.user.empty() ? "（无用户）" : bill.user) +
                         "</td><td>");
    const std::size_t end = html.find("</td></tr>", at);
    require(end != std::string_view::npos);
    require(same_reasons(html.substr(at, end - at), "<br>", bill.messages, true));
    at = end;
  }
}

// The bills table read back, header first.
std::vector<std::vector<std::string>> table_rows(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const acfee::TableSource source{stream, true, file.string(), {}, false};
  std::vector<std::vector<std::string>> rows;
  const auto error = acfee::read_table_records(
      source,
      [&](std::span<const std::string> cells, const acfee::RecordFault& fault, std::size_t) {
        require(fault.english.empty());
        rows.emplace_back(cells.begin(), cells.end());
        return true;
      });
  require(!error);
  return rows;
}

// The header's language, by which of its two forms the first row is.
template <std::size_t n>
acfee::TableLanguage header_language(const std::array<acfee::OutputColumn, n>& columns,
                                     const std::vector<std::string>& header) {
  for (const auto language : {acfee::TableLanguage::english, acfee::TableLanguage::chinese}) {
    if (header == acfee::header_of(columns, language)) return language;
  }
  require(false);
  return {};
}

// A cell of the bills table: as written, or behind the apostrophe that keeps a spreadsheet
// from taking it for a formula.
bool same_text(const std::string& cell, const std::string& text) {
  return cell == text || cell == "'" + text;
}

bool same_amount(const std::string& cell, Int128 fen) {
  return fen_of(cell, false) == fen;
}

void check_bill_rows(const std::vector<std::vector<std::string>>& rows,
                     const std::vector<BillSeen>& bills) {
  const auto language = header_language(acfee::bill_columns, rows[0]);
  const auto& words = acfee::bill_words(language);
  require(rows.size() == bills.size() + 1);
  for (std::size_t i = 0; i < bills.size(); ++i) {
    std::vector<std::string> row = rows[i + 1];
    row.resize(acfee::bill_columns.size());
    const BillSeen& bill = bills[i];
    require(same_text(row[0], bill.user) && row[1] == std::to_string(bill.items));
    if (bill.issued) {
      require(row[6] == words.issued && row[7].empty() && row[5] == bill.capitals);
      require(same_amount(row[2], bill.base) && same_amount(row[3], bill.usage) &&
              same_amount(row[4], bill.total));
    } else {
      require(row[6] == words.not_issued &&
              same_reasons(row[7], acfee::message_separator, bill.messages, false));
      require(row[2].empty() && row[3].empty() && row[4].empty() && row[5].empty());
    }
  }
}

void check_item_rows(const std::vector<std::vector<std::string>>& rows,
                     const std::vector<BillSeen>& bills) {
  const auto language = header_language(acfee::bill_line_columns, rows[0]);
  const auto& words = acfee::bill_words(language);
  std::size_t next = 1;
  for (const BillSeen& bill : bills) {
    for (const ItemSeen& item : bill.lines) {
      require(next < rows.size());
      std::vector<std::string> row = rows[next++];
      row.resize(acfee::bill_line_columns.size());
      require(same_text(row[0], bill.user) && row[1] == std::to_string(item.line));
      require(row[20] == (bill.issued ? words.issued : words.not_issued));
      if (item.priced) {
        require(same_amount(row[16], item.base) && same_amount(row[17], item.usage) &&
                same_amount(row[18], item.amount) && row[21].empty());
      } else {
        require(row[16].empty() && row[18].empty() && !row[21].empty());
      }
    }
  }
  require(next == rows.size());
}

void remove_outputs(const std::set<std::string>& inputs) {
  for (const std::string& name : scratch_files()) {
    if (!inputs.contains(name)) fs::remove(in_scratch(name));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const MonthInput month = month_input(acfee::fuzz::as_text(data, size));
  const ScratchFolder folder;
  write_file(in_scratch("usage.csv"), month.usage);
  write_file(in_scratch("models.csv"), month.models);
  const std::set<std::string> inputs = scratch_files();

  // The bills as JSON Lines, the notices, the settlement as JSON.
  const RunOutcome lines = run_month(month, "bills.jsonl", true, true);
  require(lines.status == 0 || lines.status == 1 || lines.status == 2);
  if (lines.status == 1) {
    require(said_by_acfee_calc(lines.err) && lines.out.empty());
    require(scratch_files() == inputs);  // an error writes nothing, and leaves nothing behind
  } else {
    std::set<std::string> written = inputs;
    written.insert({"bills.jsonl", "notices.html"});
    require(scratch_files() == written);
  }

  std::vector<BillSeen> bills;
  if (lines.status != 1) {
    bills = bills_of(read_file(in_scratch("bills.jsonl")));
    check_rows_counted_once(month, bills);
    check_settlement(lines.out, bills);
    const bool all_issued =
        std::all_of(bills.begin(), bills.end(), [](const BillSeen& bill) { return bill.issued; });
    require(lines.status == (all_issued ? 0 : 2));
    check_notices(read_file(in_scratch("notices.html")), month, bills);
  }
  remove_outputs(inputs);

  // The bills table, the settlement in plain lines.
  const std::string table = month.xlsx_table ? "bills.xlsx" : "bills.csv";
  const RunOutcome plain = run_month(month, table, false, false);
  require(plain.status == lines.status);
  std::set<std::string> written = inputs;
  if (plain.status != 1) written.insert(table);
  require(scratch_files() == written);
  if (plain.status == 1) {
    require(plain.err == without_notices_warning(lines.err));  // the same error
    return 0;
  }
  require(plain.out.find("收费总计：") != std::string::npos);
  const auto rows = table_rows(in_scratch(table));
  require(!rows.empty());
  month.item_rows ? check_item_rows(rows, bills) : check_bill_rows(rows, bills);
  return 0;
}
