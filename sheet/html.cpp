#include "sheet/html.h"

namespace acfee::html {

namespace {

std::string tagged_cell(std::string_view tag, std::string_view text, std::string_view css_class) {
  std::string html = "<" + std::string(tag);
  if (!css_class.empty()) html += " class=\"" + std::string(css_class) + "\"";
  return html + ">" + escaped(text) + "</" + std::string(tag) + ">";
}

}  // namespace

std::string escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string cell(std::string_view text, std::string_view css_class) {
  return tagged_cell("td", text, css_class);
}

std::string header_cell(std::string_view text, std::string_view css_class) {
  return tagged_cell("th", text, css_class);
}

std::string page_rule(std::string_view font_size, std::string_view line_height) {
  return R"(html { font-family: "宋体", "AR PL UMing CN", "AR PL UMing TW", "AR PL UMing HK",
  "Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei", "WenQuanYi Micro Hei",
  "Droid Sans Fallback", serif; font-size: )" +
         std::string(font_size) + "; line-height: " + std::string(line_height) +
         "; color: #000;\n  background: #fff; }";
}

std::string document_start(std::string_view title, std::string_view style) {
  return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         escaped(title) + "</title>\n<style>" + std::string(style) + "</style>\n</head>\n<body>\n";
}

std::string document_end() {
  return "</body>\n</html>\n";
}

}  // namespace acfee::html
