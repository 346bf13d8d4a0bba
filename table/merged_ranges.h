#pragma once
// The merged ranges of a worksheet, and which cells they cover. A merged range shows only its
// first cell; a program may keep values in the others (LibreOffice does when a user merges and
// keeps the hidden cells' contents), which no one can see, so they must never be read as typed.
// A worksheet lists its merged ranges after its cells, so they are found by a scan of the
// worksheet's text before its cells are read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace acfee {

struct CellRange {
  std::size_t first_row = 0;  // rows from 1, columns from 0, both ends included
  std::size_t last_row = 0;
  std::size_t first_column = 0;
  std::size_t last_column = 0;
};

// Finds the <mergeCell ref="A1:B2"/> elements of a worksheet's XML fed to it piece by piece.
class MergedRangeScanner {
 public:
  void feed(std::string_view piece);
  [[nodiscard]] std::vector<CellRange> ranges() &&;

 private:
  void take_reference(std::string_view tag);

  std::string pending_;  // text not yet scanned whole
  std::vector<CellRange> ranges_;
};

// Whether a cell is covered by a merged range (in it, but not its first cell), row by row: rows
// are asked about in increasing order, as a worksheet lists them.
class CoveredCells {
 public:
  explicit CoveredCells(std::vector<CellRange> ranges);
  void start_row(std::size_t row);
  [[nodiscard]] bool covered(std::size_t column) const;

 private:
  std::vector<CellRange> ranges_;  // by first row
  std::size_t next_ = 0;           // the first range not yet started
  std::vector<CellRange> active_;  // the ranges over the current row
  std::size_t row_ = 0;
};

}  // namespace acfee
