#pragma once
// What the printable pages (the calculation sheet, the payment notices) share: the document's
// frame, the CJK fonts, and text escaped into a page.

#include <string>
#include <string_view>

namespace acfee::html {

// `text` with &, <, >, " and ' written as character references, so that whatever it holds shows
// as text in an element or an attribute value and never as markup.
std::string escaped(std::string_view text);

// A table's data cell <td> (header cell <th>) showing `text`, of the class given if any.
std::string cell(std::string_view text, std::string_view css_class = "");
std::string header_cell(std::string_view text, std::string_view css_class = "");

// The stylesheet's rule for the whole page: the fonts by family name only (宋体 where it is
// installed, otherwise the CJK fonts the wizard falls back to), the size and line height given,
// black on white. No line end.
std::string page_rule(std::string_view font_size, std::string_view line_height);

// A Chinese page up to its <body>, titled `title` (escaped here), with `style` as its stylesheet;
// and the end of it.
std::string document_start(std::string_view title, std::string_view style);
std::string document_end();

}  // namespace acfee::html
