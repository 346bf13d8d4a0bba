#pragma once
// Why a table cannot be read, in either language of a table's reader: the English as it always
// was, the Chinese for a Chinese-headed table or a Chinese user.

#include <ostream>
#include <string>
#include <utility>

namespace acfee {

struct TableError {
  std::string english;
  std::string chinese;

  // Where only the English is wanted, as it was before the Chinese stood beside it.
  // NOLINTNEXTLINE(google-explicit-constructor)
  operator std::string() const { return english; }
};

// What a workbook's archive and XML layers find wrong with it (a part damaged, too large, its
// cells out of order) they word in English alone: in Chinese the file cannot be read as a
// workbook, that detail quoted.
inline TableError unreadable_workbook(std::string english) {
  std::string chinese = "该文件无法作为工作簿读取（" + english + "）";
  return {std::move(english), std::move(chinese)};
}

inline std::ostream& operator<<(std::ostream& out, const TableError& error) {
  return out << error.english;
}

}  // namespace acfee
