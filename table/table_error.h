#pragma once
// Why a table cannot be read, in either language of a table's reader: the English as it always
// was, the Chinese for a Chinese-headed table or a Chinese user.

#include <ostream>
#include <string>

namespace acfee {

struct TableError {
  std::string english;
  std::string chinese;

  // Where only the English is wanted, as it was before the Chinese stood beside it.
  // NOLINTNEXTLINE(google-explicit-constructor)
  operator std::string() const { return english; }
};

inline std::ostream& operator<<(std::ostream& out, const TableError& error) {
  return out << error.english;
}

}  // namespace acfee
