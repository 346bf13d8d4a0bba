#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "acfee_version.h"
#include "cli/bill_options.h"
#include "cli/help_text.h"
#include "cli/help_words.h"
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

constexpr std::string_view no_arguments_text_chinese =
    "用法：acfee-calc --字段 文字 ... [--basis energy|area] [--json]   一个机组的收费\n"
    "      acfee-calc --table 文件 [--output 文件.csv|文件.xlsx]       一张机组表\n"
    "      acfee-calc --table-template [文件]                          待填写的机组表\n"
    "      acfee-calc --字段 文字 ... --bills 文件 --fan-coil-models 文件 --month YYYY-MM\n"
    "                                                         一个月的账单和缴费通知单\n"
    "acfee-calc --help 列出每个字段的选项以及各自的输出。\n";

constexpr std::string_view description =
    "Recommended usage and base fees of a central air-conditioning plant, and optionally the "
    "time prices of one fan-coil model, from the texts of the wizard's fields.";

// Printed at the end of --help with the line breaks as laid out here. It describes exit statuses,
// JSON keys and option rules that are implemented elsewhere, so a change to any of those needs a
// change to this text.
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

constexpr std::string_view description_chinese =
    "按向导中各字段的文字，核算中央空调机组推荐的使用费和基本费，并可核算一种风机盘管型号的"
    "分档时间单价。";

constexpr std::string_view footer_chinese = R"(
每个选项给出向导中一个字段的文字，与在向导中键入的完全相同（"-3"、" 12 " 和 "" 都按原样进入字段）；未给出的选项就是空字段。向导的页面检查按向导的顺序逐页判断这些文字，遇到第一个不被接受的字段即结束。--served-area 只在 --basis area 时判断和使用。

给出 --fan-coil-model、--high-power-kw、--middle-power-kw 或 --low-power-kw 中任何一个时，同时核算风机盘管单价。它从结果页显示的两项收费（"0.00#"）出发，或者从 --usage-fee 和 --base-fee 出发：这两个选项代表在结果页上改写的收费文字，按结果页的读法读取（取文字开头的数字）。

--sweep-metered FROM:TO:STEP（百分比，60 至 100，例如 60:100:5 或 60:61:0.1）不打印机组本身的结果，而是每个比例打印一行：每个比例如同键入按量收费比例字段。
--sheet FILE.html 另外写出核算单，一份供打印的中文 HTML 页面（A4）：全部输入、十五个计算步骤及机组的数值、收费、按量比例 60 % 至 100 % 时的收费表和图、要求时的风机盘管单价，以及编制人、审核人和日期栏；--plant-name 在核算单上写出机组名称，--sheet-date YYYY-MM-DD 指定日期（默认为今天）。与 --table 一起使用时，该文件包含每个已核算机组的核算单，每份另起一页，以机组单元格和行号命名，最后列出没有结果的行及原因；它与核算后的表格在两者都写完时一起放到位。不用 --sheet 时，标准输出不变。

退出状态：
  0  已打印结果
  1  用法错误：未知选项、缺少值、--basis 有误、没有风机盘管部分或 --bills 却给出 --usage-fee 或 --base-fee、--sweep-metered 有误、--sheet-date 有误、没有 --sheet 或 --notices 却给出 --plant-name、没有 --sheet 却给出 --sheet-date；或核算单无法写出
  2  某个字段不被接受：页面的提示和选项打印在标准错误上
  3  计算没有结果（数值超出双精度数的范围，或除数为零），也包括 --sweep-metered 或核算单中的某个按量比例：其提示打印在标准错误上

使用 --json 时，标准输出改为一个 JSON 对象，按退出状态：
  0  accepted (true)、usage_fee、base_fee、base_fee_unit、usage_fee_text、base_fee_text、steps（十二个中间量）、要求时的 fan_coil，以及使用 --sweep-metered 时的 sweep（每个比例的 metered_percent、usage_fee、base_fee、usage_fee_text、base_fee_text）
  2  accepted (false)、page、option、focus_index、message
  3  accepted (true)、error（提示）
用法错误只打印在标准错误上，使用 --json 时也是如此。

一个月的账单：--bills 文件 --fan-coil-models 文件 --month YYYY-MM，再加上机组的字段（收费取结果页的，或用 --usage-fee 和 --base-fee 改写；--basis 同上）。
用量表每个项目一行，列名用英文或用中文名称：
  user 用户、item 房间/编号、fan-coil-model 风机盘管型号、units 台数（整数，空为 1）、high-hours 高档时间、middle-hours 中档时间、low-hours 低档时间（空为 0）、metered-kwh 用冷量、installed-kw 装机容量（按能量）、area 面积（按面积）、previous-reading 上月读数、current-reading 本月读数、multiplier 倍率（空为 1）：计量项目的用冷量为（本月读数 − 上月读数）× 倍率，同时给出 metered-kwh 时两者必须一致；note 备注，带到账单表的明细行和通知单上。
每行是一个风机盘管项目或一个计量项目；数量为非负数，最多 3 位小数。工作簿中的数字单元格按电子表格显示的读取（15 位有效数字）；合并单元格中被遮住的单元格为空。表头用中文名称时，所有原因都用中文。型号表：fan-coil-model、high-power-kw、middle-power-kw、low-power-kw（或 风机盘管型号、高档换热功率、中档换热功率、低档换热功率），每个型号按其单价页的方法核算。
每项金额四舍五入到 0.01 元；合计是各项已舍入金额之和。有错误行的用户没有合计：其账单不开具，并列出每个原因及所在行。
--output FILE.csv|.xlsx|.jsonl 写出账单表：user、items、base_amount、usage_amount、total、total_in_words（中文大写）、status（issued、not_issued；表头用中文名称时为 已开具、未开具）、messages；使用 --bill-lines 时每个项目一行。--notices FILE.html 写出缴费通知单，从浏览器打印（关闭页眉和页脚）；--notices FILE.pdf 把同样的通知单写成 PDF 页面：每张已开具的账单一份，编号为 YYYY-MM-NNNN，带计费期间（--period FROM:TO，默认为该月），给出时还有 --due-date、--payment-note 和 --contact；未开具的账单和结算随后各自另起一页。--plant-table 文件 --plant 名称：从机组表中 名称/plant 列为该名称的一行取机组的字段、收费方式和改写的收费；同时给出的选项优先于该列。
结算打印在标准输出上（使用 --json 时为一个 JSON 对象）：bills_issued、bills_not_issued、base_total、usage_total、grand_total、plant_cost、difference、difference_percent、kwh_equivalent、break_even_usage_fee。plant_cost 是按核算模型计算的该月成本（每月固定成本 + 每小时运行成本 × 上班天数 × 8），不是机组的实际费用。退出状态：0 全部账单已开具，2 有账单未开具，1 文件、表头或用法有错，此时不写出任何文件。--bills-template 和 --models-template 写出这两种表格填好的示例；与 --table-template 一样，文件已存在时拒绝覆盖，除非给出 --force。

示例，从保存的机组开出一个月的账单：
  acfee-calc --plant-table plants.xlsx --plant 一号楼 --bills usage.xlsx
    --fan-coil-models models.xlsx --month 2026-07 --output bills.xlsx
    --notices notices.html --due-date 2026-08-15
    --contact "物业服务中心 0571-12345678")";

// The page's window caption, e.g. "单价核算----电力成本核算".
std::string_view page_caption_of(std::string_view page) {
  for (const auto& field : cost_field_catalogue) {
    if (field.page == page) return field.page_caption;
  }
  return fan_coil_field_catalogue.front().page_caption;
}

std::string group_of(std::string_view page, TableLanguage language) {
  const std::string caption(page_caption_of(page));
  if (language == TableLanguage::chinese) return caption;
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

// What the Chinese help adds to a field's caption and unit, for the fields that need a word more.
std::string_view chinese_field_note(std::string_view name) {
  if (name == "served-area") return "（只在 --basis area 时判断和使用）";
  if (name == "metered-percent") return "（60 至 100）";
  return "";
}

// A field's help: in English its own, with the page and caption; in Chinese its caption and
// unit as the page shows them, under the page's own group.
template <typename Texts>
std::string field_help(const CatalogueField<Texts>& field, TableLanguage language) {
  if (language == TableLanguage::chinese) {
    std::string_view caption = field.caption;
    caption.remove_suffix(std::string_view("：").size());
    std::string help(caption);
    if (!field.unit.empty()) help += "，单位 " + std::string(field.unit);
    return help + std::string(chinese_field_note(field.name));
  }
  return std::string(field.help) + " [" + where_shown(field.page_caption, field.caption) + "]";
}

template <typename Texts, std::size_t N>
std::vector<CLI::Option*> add_field_options(CLI::App& app,
                                            const std::array<CatalogueField<Texts>, N>& options,
                                            Texts& texts, TableLanguage language) {
  std::vector<CLI::Option*> added;
  for (const auto& option : options) {
    added.push_back(app.add_option("--" + std::string(option.name), texts.*option.text,
                                   field_help(option, language))
                        ->group(group_of(option.page, language)));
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
    // For an empty argument size() - 1 wraps to the largest value, and substr then returns an
    // empty view; the starts_with test below rejects that argument.
    const std::string_view name = arg.substr(0, arg.size() - 1);
    // Only a bare "--name=" is looked up. "--water-price=" qualifies, but "--water-price=2=" has
    // an earlier equals sign and stays whole. An unknown name gives a null pointer, so the
    // argument is left for CLI11 to report.
    const CLI::Option* option =
        arg.starts_with("--") && arg.ends_with('=') && name.find('=') == std::string_view::npos
            ? app.get_option_no_throw(std::string(name))
            : nullptr;
    // Flags expect no value, so "--json=" is not split; an added "" would be a stray argument.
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

std::string basis_help(TableLanguage language) {
  const std::string where =
      " [" + where_shown(page_caption_of(page_name(PageId::Frm_n_dj)), captions::basis_frame) + "]";
  if (language == TableLanguage::chinese) {
    return "基本费的收取方式：按千瓦（" + names_of_basis(BaseFeeMode::ByEnergy, "、") +
           "）或按平方米（" + names_of_basis(BaseFeeMode::ByArea, "、") + "）" + where;
  }
  return "charging basis of the base fee: per kW (" + names_of_basis(BaseFeeMode::ByEnergy, ", ") +
         ") or per square metre (" + names_of_basis(BaseFeeMode::ByArea, ", ") + ")" + where;
}

// CLI11's own words in the help: its headings and the notes after an option.
void use_chinese_labels(CLI::App& app) {
  auto formatter = app.get_formatter();
  formatter->label("Usage", "用法");
  formatter->label("OPTIONS", "选项");
  formatter->label("Needs", "需要");
  formatter->label("Excludes", "不能同时使用");
  formatter->label("REQUIRED", "必需");
  app.option_defaults()->group("选项");
  app.set_help_flag("-h,--help", "显示本帮助并退出");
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
    err << in_language(language, no_arguments_text, no_arguments_text_chinese);
    return {std::nullopt, exit_usage_error};
  }
  CalculatorRequest request;
  FanCoilTexts fan_coil;
  std::string basis = "energy";
  std::string usage_fee, base_fee;

  const auto words = [language](std::string_view english, std::string_view chinese) {
    return std::string(in_language(language, english, chinese));
  };
  CLI::App app{words(description, description_chinese), "acfee-calc"};
  if (language == TableLanguage::chinese) use_chinese_labels(app);
  app.footer(words(footer, footer_chinese));
  add_field_options(app, cost_field_catalogue, request.cost, language);
  app.add_option("--basis", basis, basis_help(language))
      ->check(CLI::IsMember(every_basis_name()))
      ->capture_default_str()
      ->group(group_of(page_name(PageId::Frm_n_dj), language));
  const auto fan_coil_options =
      add_field_options(app, fan_coil_field_catalogue, fan_coil, language);
  const std::string fee_group = words("Result page fees typed over (", "在结果页上改写的收费（") +
                                std::string(captions::result_page) + words(")", "）");
  auto* usage_fee_option =
      app.add_option(
             "--usage-fee", usage_fee,
             words("usage fee text for the fan-coil prices", "风机盘管单价所用的使用费文字") +
                 " [" + where_shown(captions::result_page, captions::usage_fee) + "]")
          ->group(fee_group);
  auto* base_fee_option =
      app.add_option(
             "--base-fee", base_fee,
             words("base fee text for the fan-coil prices", "风机盘管单价所用的基本费文字") + " [" +
                 where_shown(captions::result_page, captions::base_fee) + "]")
          ->group(fee_group);
  app.add_flag("--json", request.json,
               words("print one JSON object (see below)", "输出一个 JSON 对象（见下文）"));
  add_sheet_options(app, request.sheet, language);
  add_table_options(app, request.table, language);
  add_bill_options(app, request.bills, language);
  std::string plant_table, plant;
  const std::string saved_group = words("A saved plant", "保存的机组");
  app.add_option("--plant-table", plant_table,
                 words("take the plant's fields, basis and fees typed over from the row of this "
                       "plant table (CSV or XLSX, --table-sheet NAME for another worksheet) "
                       "whose 名称/plant is --plant; an option given beside it overrides its "
                       "column",
                       "从这张机组表（CSV 或 XLSX，另一个工作表用 --table-sheet NAME）中"
                       "名称/plant 为 --plant 的一行，取机组的字段、收费方式和改写的收费；同时"
                       "给出的选项优先于该列"))
      ->group(saved_group);
  app.add_option("--plant", plant,
                 words("the name of the plant in --plant-table", "--plant-table 中机组的名称"))
      ->group(saved_group);
  bool force = false;
  app.add_flag("--force", force,
               words("let --table-template, --bills-template or --models-template replace an "
                     "existing FILE",
                     "允许 --table-template、--bills-template 或 --models-template 覆盖已有的"
                     "文件"));

  // --version: the same version the wizard's notice page shows.
  app.set_version_flag("--version", std::string("acfee-calc ") + acfee::version,
                       words("print the version and exit", "显示版本号并退出"));

  try {
    auto args = arguments_for_parsing(app, argc, argv);
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    out << wrapped_help(app.help(), language);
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
