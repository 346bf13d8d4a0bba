#include "cli/table_options.h"

#include <CLI/CLI.hpp>

#include "cli/help_words.h"
#include "table/table_destination.h"

namespace acfee {

void add_table_options(CLI::App& app, TableRequest& request, TableLanguage language) {
  const auto words = [language](std::string_view english, std::string_view chinese) {
    return std::string(in_language(language, english, chinese));
  };
  const std::string table_group = words("Plant tables", "机组表");
  app.add_option(
         "--table", request.table,
         words("price every row of a table: CSV (UTF-8 or GB18030, separated by commas, tabs or "
               "semicolons) or an XLSX workbook's first worksheet, told by the file's bytes (- "
               "for standard input); columns named by option names without dashes or by the "
               "fields' captions, and priced in Chinese when most are captions; exit 0 every row "
               "priced, 2 some row without figures, 1 a file or header error",
               "核算表格的每一行：CSV 文件（UTF-8 或 GB18030，以逗号、制表符或分号分隔）或 XLSX "
               "工作簿的第一个工作表，按文件内容识别（- 表示标准输入）；列名用去掉横线的选项名或"
               "向导中字段的名称，多数列用中文名称时结果为中文；退出状态 0 每行都已核算，2 有的"
               "行没有结果，1 文件或表头有错"))
      ->group(table_group);
  app.add_option("--table-sheet", request.sheet,
                 words("read the workbook's worksheet NAME instead of its first one",
                       "读取工作簿中名为 NAME 的工作表，而不是第一个工作表"))
      ->group(table_group);
  app.add_flag("--progress")
      ->description(words(
          "show the progress line of --table on standard error even when it is not a terminal",
          "即使标准错误不是终端，也显示 --table 的进度行"))
      ->group(table_group);
  app.add_flag("--no-progress")
      ->description(words("never show the progress line of --table", "不显示 --table 的进度行"))
      ->excludes("--progress")
      ->group(table_group);
  app.add_option("--table-template", request.template_file,
                 words("write a table with the header row and the worked example to fill in "
                       "(FILE, or - or nothing for standard output); an existing FILE is refused "
                       "unless --force",
                       "写出一份待填写的表格，含表头行和示例（写到文件 FILE，不给或给 - 时写到"
                       "标准输出）；文件已存在时拒绝覆盖，除非给出 --force"))
      ->expected(0, 1)
      ->group(table_group);
  app.add_option("--output", request.output,
                 words("write the priced table to FILE: .csv (UTF-8 with a byte-order mark) or "
                       ".xlsx; with --json, --table prints JSON Lines instead, one object per row",
                       "把核算后的表格写到文件 FILE：.csv（带字节顺序标记的 UTF-8）或 .xlsx；"
                       "与 --json 一起使用时，--table 改为输出 JSON Lines，每行一个对象"))
      ->group(table_group);
}

std::optional<std::string> finish_table_options(const CLI::App& app, TableRequest& request,
                                                bool json) {
  request.template_wanted = app.get_option("--table-template")->count() > 0;
  const bool template_wanted = request.template_wanted;
  const bool output_given = request.output.has_value();
  std::string progress_given;
  for (const char* name : {"--progress", "--no-progress"}) {
    if (app.get_option(name)->count() > 0) {
      progress_given = name;
      request.progress = progress_given == "--progress";
    }
  }
  if (!request.table) {
    if (output_given && !template_wanted) return "--output applies only to --table";
    if (!progress_given.empty()) return progress_given + " applies only to --table";
    if (request.sheet) return "--table-sheet applies only to --table";
    if (!template_wanted) return std::nullopt;
  }
  if (request.sheet && !request.table) return "--table-sheet applies only to --table";
  if (request.sheet && request.sheet->empty()) return "--table-sheet needs the NAME of a sheet";
  if (request.table && template_wanted) return "--table and --table-template exclude each other";
  if (request.table && request.table->empty())
    return "--table needs a FILE, or - for standard input";
  if (output_given && request.output->empty()) return "--output needs a FILE";
  for (const CLI::Option* option : app.get_options()) {
    const std::string name = option->get_name();
    if (option->count() == 0 || name == "--table" || name == "--table-sheet" ||
        name == "--table-template" || name == "--output" || name == "--json" || name == "--help" ||
        name == "--sheet" || name == "--sheet-date" || name == "--progress" ||
        name == "--no-progress" || name == "--force") {
      continue;
    }
    return name + " does not apply to a table: each row holds its own fields";
  }
  if (template_wanted && output_given) return "--table-template takes its FILE itself";
  if (request.template_file == "-") request.template_file.clear();
  if (template_wanted && app.get_option("--sheet")->count() > 0) {
    return "--sheet applies to --table, not to --table-template";
  }
  if (json && (template_wanted || output_given)) {
    return "--json prints JSON Lines of a --table on standard output only";
  }
  const std::string& file = template_wanted ? request.template_file : request.output.value_or("");
  if (!file.empty() && !table_format_of(file))
    return "the file " + file + " must end in .csv or .xlsx";
  return std::nullopt;
}

}  // namespace acfee
