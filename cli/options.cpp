#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "acfee_version.h"
#include "cli/bill_options.h"
#include "cli/help_text.h"
#include "cli/request.h"
#include "cli/sheet_options.h"
#include "cli/table_options.h"
#include "cli/usage_words.h"
#include "model/basis_names.h"
#include "model/field_catalogue.h"
#include "model/page_captions.h"
#include "model/page_id.h"

namespace acfee {
namespace {

constexpr std::string_view no_arguments_text =
    "Usage: acfee-calc --FIELD TEXT ... [--basis energy|area] [--json]   one plant's fees\n"
    "       acfee-calc --table FILE [--output FILE.csv|FILE.xlsx]      a table of plants\n"
    "       acfee-calc --table-template [FILE]                         the table to fill in\n"
    "       acfee-calc --FIELD TEXT ... --bills FILE --fan-coil-models FILE --month YYYY-MM\n"
    "                                                         a month's bills and notices\n"
    "acfee-calc --help lists every field's option and what each prints.\n";

constexpr std::string_view description =
    "Recommended usage and base fees of a central air-conditioning plant, and optionally the "
    "time prices of one fan-coil model, from the texts of the wizard's fields.";

constexpr std::string_view footer = R"(
Every option takes the text of one field exactly as it would be typed into the wizard ("-3",
" 12 " and "" reach the field as given); an option left out is an empty field. The wizard's
page checks judge the texts page by page, in the wizard's order, and the first rejection ends
the run. --served-area is judged and used only with --basis area.

The fan-coil prices are computed when any of --fan-coil-model, --high-power-kw,
--middle-power-kw or --low-power-kw is given. They start from the two fees as the result page
shows them ("0.00#"), or from --usage-fee and --base-fee, which stand for fee texts typed over
on that page and are read as the page reads them (the number at the start of the text).

--sweep-metered FROM:TO:STEP (percent, 60 to 100, e.g. 60:100:5 or 60:61:0.1) prints one line
per share instead of the plant's figures: each share as if typed into the metered-share field.
--sheet FILE.html also writes the calculation sheet, an HTML page in Chinese to print (A4):
every input, the fifteen steps with the plant's figures, the fees, the fees at 60 % to 100 %
metered as a table and a chart, the fan-coil prices when asked for, and lines for the preparer,
the checker and the date; --plant-name names the plant on it, --sheet-date YYYY-MM-DD fixes
the date (default today). With --table, the file holds the sheet of every plant priced, each
from a new page and named by its plant cell and row, and at its end the rows without one and
why; it is put in place with the priced table, when both are complete. Standard output stays
what it is without --sheet.

Exit status:
  0  the figures are printed
  1  usage error: unknown option, missing value, bad --basis, --usage-fee or --base-fee
     without the fan-coil part or --bills, bad --sweep-metered, bad --sheet-date,
     --plant-name without --sheet or --notices, --sheet-date without --sheet; or the sheet
     could not be written
  2  a field was rejected: the page's message and the option are printed on standard error
  3  the calculation has no result (a value beyond the range of a double, or a zero divisor),
     also at one of the metered shares of --sweep-metered or of the sheet: its message is
     printed on standard error

With --json, standard output holds one JSON object instead:
  exit 0  accepted (true), usage_fee, base_fee, base_fee_unit, usage_fee_text, base_fee_text,
          steps (the twelve intermediate quantities), fan_coil when it is asked for, and
          sweep with --sweep-metered (metered_percent, usage_fee, base_fee, usage_fee_text,
          base_fee_text for each share)
  exit 2  accepted (false), page, option, focus_index, message
  exit 3  accepted (true), error (the message)
Usage errors are reported on standard error only, also with --json.

A month's bills: --bills FILE --fan-coil-models FILE --month YYYY-MM, with the plant's fields
(the fees are the result page's, or --usage-fee and --base-fee typed over; --basis as above).
The usage table has one row per item, its columns named in English or by their captions:
  user 用户, item 房间/编号, fan-coil-model 风机盘管型号, units 台数 (whole, empty is 1),
  high-hours 高档时间, middle-hours 中档时间, low-hours 低档时间 (empty is 0),
  metered-kwh 用冷量, installed-kw 装机容量 (by energy), area 面积 (by area),
  previous-reading 上月读数, current-reading 本月读数, multiplier 倍率 (empty is 1): a metered
  item's energy is (current - previous) x multiplier, agreeing with metered-kwh when both are
  given; note 备注, carried to the bills table's lines and the notice.
A row is a fan-coil item or a metered item; quantities are non-negative decimals with at most 3
decimals. A workbook's number cell is read as the spreadsheet shows it (15 significant digits);
a merged range's hidden cells are empty. Under a header of captions every reason is Chinese. The models table: fan-coil-model, high-power-kw, middle-power-kw, low-power-kw (or
风机盘管型号, 高档换热功率, 中档换热功率, 低档换热功率), each priced as its price page would be.
Each amount is rounded half up to 0.01 yuan; a total is the sum of its rounded amounts. A user
with a bad row gets no total: the bill is not issued, with each reason and its line.
--output FILE.csv|.xlsx|.jsonl writes the bills table: user, items, base_amount, usage_amount,
total, total_in_words (Chinese capitals), status (issued, not_issued; 已开具, 未开具 under a
header of captions), messages; with --bill-lines one row per item. --notices FILE.html writes
the payment notices to print from a browser (headers and footers off), --notices FILE.pdf the
same notices as PDF pages: one per issued bill, numbered YYYY-MM-NNNN, with the billing period
(--period FROM:TO, default the month), --due-date, --payment-note and --contact when given; the
bills not issued and the settlement follow on pages of their own. --plant-table FILE --plant NAME
takes the plant's fields, basis and fees typed over from the row of a plant table named NAME; an
option beside it overrides its column.
The settlement goes to standard output (one JSON object with --json): bills_issued,
bills_not_issued, base_total, usage_total, grand_total, plant_cost, difference,
difference_percent, kwh_equivalent, break_even_usage_fee. plant_cost is the model's cost for
the month (monthly fixed cost + running cost per hour x working days x 8), not the plant's
actual bills. Exit status: 0 every bill issued, 2 some bill not issued, 1 a file, header or
usage error, before anything is written. --bills-template and --models-template write filled
examples of the two tables; like --table-template they refuse an existing FILE unless --force.

Example, a month billed from a saved plant:
  acfee-calc --plant-table plants.xlsx --plant 一号楼 --bills usage.xlsx
    --fan-coil-models models.xlsx --month 2026-07 --output bills.xlsx
    --notices notices.html --due-date 2026-08-15 --contact "物业服务中心 0571-12345678")";

// The page's window caption, e.g. "单价核算----电力成本核算".
std::string_view page_caption_of(std::string_view page) {
  for (const auto& field : cost_field_catalogue) {
    if (field.page == page) return field.page_caption;
  }
  return fan_coil_field_catalogue.front().page_caption;
}

std::string group_of(std::string_view page) {
  const std::string caption(page_caption_of(page));
  if (page == page_name(PageId::Frm_d_dj)) return "Electricity (" + caption + ")";
  if (page == page_name(PageId::Frm_r_dj)) return "Operating staff (" + caption + ")";
  if (page == page_name(PageId::Frm_s_dj)) return "Make-up water (" + caption + ")";
  if (page == page_name(PageId::Frm_qt_dj)) return "Monthly accruals (" + caption + ")";
  if (page == page_name(PageId::Frm_n_dj))
    return "Chiller output, area, metered share (" + caption + ")";
  return "Fan coil (" + caption + ")";
}

// A page's window caption without the program's "单价核算" and the dashes after it, and a
// field's caption without its closing "：": "电力成本核算 — 冷却水泵输入总功率".
std::string where_shown(std::string_view page_caption, std::string_view caption) {
  constexpr std::string_view program = "单价核算";
  if (page_caption.starts_with(program)) {
    page_caption.remove_prefix(program.size());
    for (const std::string_view dash : {"-", "—"}) {
      while (page_caption.starts_with(dash)) page_caption.remove_prefix(dash.size());
    }
  }
  constexpr std::string_view colon = "：";
  if (caption.ends_with(colon)) caption.remove_suffix(colon.size());
  return std::string(page_caption) + " — " + std::string(caption);
}

template <typename Texts, std::size_t N>
std::vector<CLI::Option*> add_field_options(CLI::App& app,
                                            const std::array<CatalogueField<Texts>, N>& options,
                                            Texts& texts) {
  std::vector<CLI::Option*> added;
  for (const auto& option : options) {
    const std::string help =
        std::string(option.help) + " [" + where_shown(option.page_caption, option.caption) + "]";
    added.push_back(app.add_option("--" + std::string(option.name), texts.*option.text, help)
                        ->group(group_of(option.page)));
  }
  return added;
}

// The arguments after the program name, in the reversed order CLI11 consumes them. CLI11 reads
// "--name=" as "--name" still waiting for its value and would take the next argument for it;
// the user means an empty field, so for the options of this program such an argument becomes
// "--name" followed by "".
std::vector<std::string> arguments_for_parsing(const CLI::App& app, int argc,
                                               const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::string_view name = arg.substr(0, arg.size() - 1);
    const CLI::Option* option =
        arg.starts_with("--") && arg.ends_with('=') && name.find('=') == std::string_view::npos
            ? app.get_option_no_throw(std::string(name))
            : nullptr;
    if (option != nullptr && option->get_items_expected_min() > 0) {
      args.emplace_back(name);
      args.emplace_back();
    } else {
      args.emplace_back(arg);
    }
  }
  std::reverse(args.begin(), args.end());
  return args;
}

ParsedCommandLine usage_error(std::ostream& err, std::string_view what, TableLanguage language) {
  err << (language == TableLanguage::chinese ? "acfee-calc：" : "acfee-calc: ")
      << usage_error_text(what, language) << "\n"
      << short_usage(language);
  return {std::nullopt, exit_usage_error};
}

// The plant's own options: the cost fields, the basis and the fees typed over.
bool is_plant_field(std::string_view name) {
  return name == "basis" || name == "usage-fee" || name == "base-fee" ||
         std::any_of(cost_field_catalogue.begin(), cost_field_catalogue.end(),
                     [&](const CostCatalogueField& field) { return field.name == name; });
}

// --plant-table and --plant, which go together, and apply to a single plant or --bills.
std::optional<std::string> finish_saved_plant(const CLI::App& app, CalculatorRequest& request,
                                              const std::string& file, const std::string& name) {
  const bool file_given = app.get_option("--plant-table")->count() > 0;
  const bool name_given = app.get_option("--plant")->count() > 0;
  if (!file_given && !name_given) {
    if (request.bills.wanted() && request.table.sheet) {
      return "--table-sheet applies only to --table and --plant-table";
    }
    return std::nullopt;
  }
  if (!name_given) return "--plant-table needs --plant NAME";
  if (!file_given) return "--plant needs --plant-table FILE";
  if (file.empty()) return "--plant-table needs a FILE, or - for standard input";
  if (request.table.table || request.table.template_wanted || request.bills.template_wanted()) {
    return "--plant-table does not apply to a table: each row holds its own fields";
  }
  if (file == "-" && request.bills.wanted() &&
      (*request.bills.bills == "-" || request.bills.models == "-")) {
    return "--plant-table and --bills - exclude each other";
  }
  request.saved_plant = SavedPlantRequest{file, request.table.sheet.value_or(""), name};
  request.table.sheet.reset();
  return std::nullopt;
}

std::string basis_help() {
  return "charging basis of the base fee: per kW (" + names_of_basis(BaseFeeMode::ByEnergy, ", ") +
         ") or per square metre (" + names_of_basis(BaseFeeMode::ByArea, ", ") + ") [" +
         where_shown(page_caption_of(page_name(PageId::Frm_n_dj)), captions::basis_frame) + "]";
}

std::vector<std::string> every_basis_name() {
  std::vector<std::string> names;
  for (const BasisName& basis : basis_names) names.emplace_back(basis.name);
  return names;
}

}  // namespace

ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, TableLanguage language) {
  if (argc <= 1) {
    // Without a single option every field would be empty and the first page check would say
    // so: say what the program wants instead.
    err << no_arguments_text;
    return {std::nullopt, exit_usage_error};
  }
  CalculatorRequest request;
  FanCoilTexts fan_coil;
  std::string basis = "energy";
  std::string usage_fee, base_fee;

  CLI::App app{std::string(description), "acfee-calc"};
  app.footer(std::string(footer));
  add_field_options(app, cost_field_catalogue, request.cost);
  app.add_option("--basis", basis, basis_help())
      ->check(CLI::IsMember(every_basis_name()))
      ->capture_default_str()
      ->group(group_of(page_name(PageId::Frm_n_dj)));
  const auto fan_coil_options = add_field_options(app, fan_coil_field_catalogue, fan_coil);
  const std::string fee_group =
      "Result page fees typed over (" + std::string(captions::result_page) + ")";
  auto* usage_fee_option =
      app.add_option("--usage-fee", usage_fee,
                     "usage fee text for the fan-coil prices [" +
                         where_shown(captions::result_page, captions::usage_fee) + "]")
          ->group(fee_group);
  auto* base_fee_option =
      app.add_option("--base-fee", base_fee,
                     "base fee text for the fan-coil prices [" +
                         where_shown(captions::result_page, captions::base_fee) + "]")
          ->group(fee_group);
  app.add_flag("--json", request.json, "print one JSON object (see below)");
  add_sheet_options(app, request.sheet);
  add_table_options(app, request.table);
  add_bill_options(app, request.bills);
  std::string plant_table, plant;
  const std::string saved_group = "A saved plant";
  app.add_option("--plant-table", plant_table,
                 "take the plant's fields, basis and fees typed over from the row of this plant "
                 "table (CSV or XLSX, --table-sheet NAME for another worksheet) whose 名称/plant "
                 "is --plant; an option given beside it overrides its column")
      ->group(saved_group);
  app.add_option("--plant", plant, "the name of the plant in --plant-table")->group(saved_group);
  bool force = false;
  app.add_flag("--force", force,
               "let --table-template, --bills-template or --models-template replace an existing "
               "FILE");

  // --version: the same version the wizard's notice page shows.
  app.set_version_flag("--version", std::string("acfee-calc ") + acfee::version,
                       "print the version and exit");

  try {
    auto args = arguments_for_parsing(app, argc, argv);
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    out << wrapped_help(app.help());
    return {std::nullopt, exit_success};
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return {std::nullopt, exit_success};
  } catch (const CLI::ParseError& e) {
    return usage_error(err, e.what(), language);
  }

  if (const auto error =
          finish_bill_options(app, request.bills, request.table.output, request.sheet.plant_name)) {
    return usage_error(err, *error, language);
  }
  if (const auto error = finish_saved_plant(app, request, plant_table, plant)) {
    return usage_error(err, *error, language);
  }
  const bool bills_run = request.bills.wanted() || request.bills.template_wanted();
  if (!bills_run) {
    if (const auto error = finish_table_options(app, request.table, request.json)) {
      return usage_error(err, *error, language);
    }
  }
  if (force && !request.table.template_wanted && !request.bills.template_wanted()) {
    return usage_error(err, "--force applies only to a template", language);
  }
  request.table.force = force;
  request.bills.force = force;
  if (app.get_option("--plant-name")->count() > 0 && !request.sheet.sheet_path &&
      !request.bills.notices) {
    return usage_error(err, "--plant-name applies only to --sheet and --notices", language);
  }
  if (request.table.table && request.sheet.sheet_path) {
    request.table.calculation_sheets = request.sheet.sheet_path;
    request.table.calculation_sheets_made_on = request.sheet.made_on;
  }
  request.cost.base_fee_mode = base_fee_mode_named(basis).value_or(BaseFeeMode::ByEnergy);
  if (std::any_of(fan_coil_options.begin(), fan_coil_options.end(),
                  [](const CLI::Option* option) { return option->count() > 0; })) {
    request.fan_coil = fan_coil;
  }
  const bool fee_given = usage_fee_option->count() > 0 || base_fee_option->count() > 0;
  if (fee_given && !request.fan_coil && !request.bills.wanted()) {
    return usage_error(err, "--usage-fee and --base-fee apply only to the fan-coil prices",
                       language);
  }
  if (usage_fee_option->count() > 0) request.usage_fee_text = usage_fee;
  if (base_fee_option->count() > 0) request.base_fee_text = base_fee;
  for (const CLI::Option* option : app.get_options()) {
    const std::string name = option->get_name().substr(2);
    if (option->count() > 0 && is_plant_field(name)) request.given_fields.push_back(name);
  }
  request.language = language;
  return {request, exit_success};
}

}  // namespace acfee
