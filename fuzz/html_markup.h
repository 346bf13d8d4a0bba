#pragma once
// Whether a page of the notices holds only its own markup: outside its style sheet, every "<"
// opens or closes an element the page writes, with the attributes it writes and values of its
// own (classes, widths, spans), the elements nest, every "&" begins one of the character
// references that escaping writes, and no text holds a bare ">", '"' or "'". A text from a table
// that was not escaped shows as one of these.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace acfee::fuzz {

namespace html_markup {

constexpr std::array<std::string_view, 19> elements{
    "html", "head", "meta",  "title", "style", "body", "section",  "h1",  "h2", "div",
    "span", "p",    "table", "tr",    "th",    "td",   "colgroup", "col", "br"};
constexpr std::array<std::string_view, 3> empty_elements{"meta", "col", "br"};
constexpr std::array<std::string_view, 5> attributes{"lang", "charset", "class", "style",
                                                     "colspan"};
constexpr std::array<std::string_view, 5> references{"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};

template <std::size_t n>
bool among(const std::array<std::string_view, n>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

inline bool lower_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The page's own attribute values: class names, widths, a span, a language, an encoding.
inline bool own_value(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char c) {
    return lower_letter_or_digit(c) || (c >= 'A' && c <= 'Z') || c == '-' || c == ':' || c == '%' ||
           c == ';' || c == ' ';
  });
}

// The tag `tag` (without its angle brackets), checked; its element's name into `name` and
// whether it closes one into `closing`.
inline bool own_tag(std::string_view tag, std::string& name, bool& closing) {
  closing = tag.starts_with('/');
  if (closing) tag.remove_prefix(1);
  const auto end = std::find_if_not(tag.begin(), tag.end(), lower_letter_or_digit);
  name.assign(tag.begin(), end);
  if (!among(elements, name)) return false;
  tag.remove_prefix(name.size());
  while (!tag.empty()) {
    if (closing || tag.front() != ' ') return false;
    tag.remove_prefix(1);
    const std::size_t equals = tag.find("=\"");
    if (equals == std::string_view::npos || !among(attributes, tag.substr(0, equals))) {
      return false;
    }
    tag.remove_prefix(equals + 2);
    const std::size_t quote = tag.find('"');
    if (quote == std::string_view::npos || !own_value(tag.substr(0, quote))) return false;
    tag.remove_prefix(quote + 1);
  }
  return true;
}

}  // namespace html_markup

inline bool only_own_markup(std::string_view html) {
  using namespace html_markup;
  constexpr std::string_view doctype = "<!DOCTYPE html>\n";
  if (!html.starts_with(doctype)) return false;
  std::vector<std::string> open;
  std::string name;
  bool closing = false;
  for (std::size_t i = doctype.size(); i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      if (end == std::string_view::npos) return false;
      if (!own_tag(html.substr(i + 1, end - i - 1), name, closing)) return false;
      i = end + 1;
      if (closing) {
        if (open.empty() || open.back() != name) return false;
        open.pop_back();
      } else if (name == "style") {
        // The style sheet is the page's own text, up to its end tag.
        const std::size_t sheet_end = html.find("</style>", i);
        if (sheet_end == std::string_view::npos) return false;
        i = sheet_end + std::string_view("</style>").size();
      } else if (!among(empty_elements, name)) {
        open.push_back(name);
      }
      continue;
    }
    if (c == '&') {
      const auto reference = std::find_if(references.begin(), references.end(),
                                          [&](auto r) { return html.substr(i, r.size()) == r; });
      if (reference == references.end()) return false;
      i += reference->size();
      continue;
    }
    if (c == '>' || c == '"' || c == '\'') return false;
    ++i;
  }
  return open.empty();
}

// `text` as the page must show it: the five characters markup gives a meaning to, as references.
inline std::string escaped_for_html(std::string_view text) {
  std::string escaped;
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

}  // namespace acfee::fuzz
