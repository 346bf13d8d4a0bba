#pragma once
// How far a long table run has come, told to a front end's view of it while the run goes on:
// rows done, the time so far and, for a file, how much of it was read. acfee-calc shows it as
// one line on a terminal (cli/progress_line.h); another front end may show it its own way.
//
// The view is told at most ten times a second, and the clock is looked at only every
// `rows_between_looks` rows, so pricing a row costs one count more.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/table_language.h"

namespace acfee {

struct TableProgressState {
  std::size_t rows = 0;
  std::chrono::duration<double> elapsed{};
  std::uintmax_t read = 0;                          // bytes of the input read so far
  std::uintmax_t size = 0;                          // the input's whole size; 0 when unknown
  TableLanguage language = TableLanguage::english;  // the header's, once it is read
};

// What a front end shows of a table run's progress.
class TableProgressView {
 public:
  virtual ~TableProgressView() = default;
  virtual void show(const TableProgressState& state) = 0;
  // The run has ended: what was shown goes away.
  virtual void finish() = 0;
};

class TableProgress {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // The bytes of the input read so far; with `size`, the input's whole size (0 when unknown).
  using Position = std::function<std::uintmax_t()>;

  static constexpr std::size_t rows_between_looks = 256;
  static constexpr std::chrono::milliseconds interval{100};

  TableProgress(TableProgressView& view, Clock clock, std::uintmax_t size = 0,
                Position position = {});

  // The table's language, once its header is read; English until then.
  void set_language(TableLanguage language) { language_ = language; }

  // `rows` rows are done.
  void rows_done(std::size_t rows) {
    if (rows % rows_between_looks == 0) look(rows);
  }

  void finish() { view_.finish(); }

 private:
  void look(std::size_t rows);

  TableProgressView& view_;
  Clock clock_;
  std::uintmax_t size_;
  Position position_;
  TableLanguage language_ = TableLanguage::english;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point shown_;
};

}  // namespace acfee
