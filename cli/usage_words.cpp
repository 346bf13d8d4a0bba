#include "cli/usage_words.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace acfee {

namespace {

// Each "{}" stands for a part (an option, a value) carried over unchanged, in order. A longer
// form comes before a shorter one that would match the same text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> forms{{
    {"The following argument was not expected: {}", "无法识别的参数：{}"},
    {"The following arguments were not expected: {}", "无法识别的参数：{}"},
    {"{}: 1 required {} missing", "{} 缺少它的值（{}）"},
    {"{}: {} not in {}", "{}：{} 不是可选的值之一 {}"},
    {"{} and {} exclude each other", "{} 与 {} 不能同时使用"},
    {"{} does not apply to a template", "{} 不适用于模板"},
    {"{} does not apply to --bills: the fan-coil models come from --fan-coil-models",
     "{} 不适用于 --bills：风机盘管型号来自 --fan-coil-models"},
    {"{} does not apply to a table: each row holds its own fields",
     "{} 不适用于机组表：每一行有它自己的字段"},
    {"{} does not apply to a saved plant's table: the plant is chosen by --plant",
     "{} 不适用于机组表 --plant-table：机组由 --plant 选定"},
    {"{} applies only to {} and {}", "{} 只能与 {} 或 {} 一起使用"},
    {"{} applies to --table, not to --table-template",
     "{} 只适用于 --table，不适用于 --table-template"},
    {"{} and {} apply only to the fan-coil prices", "{} 和 {} 只用于风机盘管单价或 --bills"},
    {"{} applies only to a template", "{} 只用于模板"},
    {"{} applies only to {}", "{} 只能与 {} 一起使用"},
    {"{} needs a FILE, or - for standard input", "{} 需要一个文件，或用 - 表示标准输入"},
    {"{} needs --month YYYY-MM", "{} 需要 --month YYYY-MM"},
    {"{} needs a FILE", "{} 需要一个文件"},
    {"{} needs the NAME of a sheet", "{} 需要工作表的名称"},
    {"{} needs {}", "{} 需要 {}"},
    {"--table-template takes its FILE itself", "--table-template 直接带文件名，不用 --output"},
    {"--json prints JSON Lines of a --table on standard output only",
     "--json 只把 --table 的 JSON Lines 输出到标准输出"},
    {"the file {} must end in .csv or .xlsx", "文件 {} 应以 .csv 或 .xlsx 结尾"},
    {"{}: \"{}\" is not a date of the calendar as YYYY-MM-DD",
     "{}：\"{}\" 不是 YYYY-MM-DD 形式的日期"},
}};

// The parts of `text` that fill the slots of `form`, or nothing when it does not match.
std::optional<std::vector<std::string_view>> parts_of(std::string_view text,
                                                      std::string_view form) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  std::size_t form_at = 0;
  while (true) {
    const std::size_t slot = form.find("{}", form_at);
    const std::string_view literal = form.substr(form_at, slot - form_at);
    if (text.substr(at, literal.size()) != literal) return std::nullopt;
    at += literal.size();
    if (slot == std::string_view::npos) {
      if (at != text.size()) return std::nullopt;
      return parts;
    }
    form_at = slot + 2;
    const std::size_t next = form.find("{}", form_at);
    const std::string_view following = form.substr(form_at, next - form_at);
    // The slot takes the least text after which the rest can follow; at the end, all of it.
    const std::size_t end = following.empty() ? text.size() : text.find(following, at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    parts.push_back(text.substr(at, end - at));
    at = end;
  }
}

std::string filled(std::string_view form, const std::vector<std::string_view>& parts) {
  std::string text;
  std::size_t at = 0;
  for (const std::string_view part : parts) {
    const std::size_t slot = form.find("{}", at);
    text += form.substr(at, slot - at);
    text += part;
    at = slot + 2;
  }
  return text + std::string(form.substr(at));
}

}  // namespace

std::string usage_error_text(std::string_view english, TableLanguage language) {
  if (language != TableLanguage::chinese) return std::string(english);
  for (const auto& [form, chinese] : forms) {
    if (const auto parts = parts_of(english, form)) return filled(chinese, *parts);
  }
  return std::string(english);
}

std::string_view short_usage(TableLanguage language) {
  if (language == TableLanguage::chinese) {
    return "用法：acfee-calc [选项]（一个机组的字段，--table 文件，或 --bills 文件 --month "
           "YYYY-MM）\n"
           "每个选项给出向导中一个字段的文字；acfee-calc --help 列出全部选项。\n";
  }
  return "Usage: acfee-calc [OPTIONS]   (a plant's fields, --table FILE, or --bills FILE --month "
         "YYYY-MM)\n"
         "Every option takes the text of one field of the wizard; acfee-calc --help lists them.\n";
}

}  // namespace acfee
