// The progress of a table run over a clock the test turns, as acfee-calc's line shows it: shown
// no more than ten times a second, looked at only every so many rows, written over in place,
// cleared at the end, in the table's language.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "cli/table_lines.h"
#include "cli/progress_line.h"
#include "run/table_progress.h"

namespace acfee {
namespace {

using namespace std::chrono_literals;

struct TurnedClock {
  std::chrono::steady_clock::time_point now{};
  TableProgress::Clock clock() {
    return [this] { return now; };
  }
};

constexpr std::size_t every = TableProgress::rows_between_looks;

TEST(TableProgress, ShowsAtMostTenTimesASecond) {
  TurnedClock time;
  std::ostringstream out;
  ProgressLine line(out);
  TableProgress progress(line, time.clock());
  for (std::size_t rows = 1; rows <= 10 * every; ++rows) {
    if (rows % every == 0) time.now += 40ms;  // 100 ms passes only at every third look
    progress.rows_done(rows);
  }
  const std::string shown = out.str();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\r'), 3) << shown;  // at 120, 240, 360 ms
  EXPECT_TRUE(
      shown.starts_with("\racfee-calc: " + std::to_string(3 * every) + " rows, 6400 rows/s, 0.1 s"))
      << shown;
}

TEST(TableProgress, LooksAtTheClockOnlyEverySoManyRows) {
  std::size_t looks = 0;
  std::ostringstream out;
  ProgressLine line(out);
  TableProgress progress(line, [&] {
    ++looks;
    return std::chrono::steady_clock::time_point{};
  });
  for (std::size_t rows = 1; rows <= 4 * every; ++rows) progress.rows_done(rows);
  EXPECT_EQ(looks, 1 + 4);  // once at the start, then once every `every` rows
}

TEST(TableProgress, AFileShowsTheShareReadAndTheLineIsClearedAtTheEnd) {
  TurnedClock time;
  std::ostringstream out;
  std::uintmax_t read = 0;
  ProgressLine line(out);
  TableProgress progress(line, time.clock(), 2000, [&] { return read; });
  read = 1500;
  time.now += 2500ms;
  progress.rows_done(every);
  read = 20;  // a shorter line next: blanks cover the rest of the longer one
  time.now += 100s;
  progress.rows_done(2 * every);
  const std::string first = "acfee-calc: 256 rows, 102 rows/s, 2.5 s, 75% read";
  const std::string second = "acfee-calc: 512 rows, 5 rows/s, 102.5 s, 1% read";
  ASSERT_LT(second.size(), first.size());
  EXPECT_EQ(out.str(),
            "\r" + first + "\r" + second + std::string(first.size() - second.size(), ' '));
  out.str("");
  progress.finish();
  // What the shorter line left of the longer one is blanks already.
  EXPECT_EQ(out.str(), "\r" + std::string(second.size(), ' ') + "\r");
  out.str("");
  progress.finish();  // nothing shown any more: nothing to clear
  EXPECT_EQ(out.str(), "");
}

TEST(TableProgress, NothingShownNothingCleared) {
  TurnedClock time;
  std::ostringstream out;
  ProgressLine line(out);
  TableProgress progress(line, time.clock());
  progress.rows_done(every);  // no time has passed
  progress.finish();
  EXPECT_EQ(out.str(), "");
}

TEST(TableProgress, SpeaksTheTablesLanguage) {
  EXPECT_EQ(progress_line_of({1000, 2s, 50, 100, TableLanguage::chinese}),
            "acfee-calc: 已处理 1000 行，每秒 500 行，已用 2.0 秒，已读 50%");
  EXPECT_EQ(progress_line_of({1000, 2s, 150, 100, TableLanguage::english}),
            "acfee-calc: 1000 rows, 500 rows/s, 2.0 s, 100% read");
}

TEST(TableProgress, TheLanguageIsTheHeadersOnceItIsRead) {
  TurnedClock time;
  std::ostringstream out;
  ProgressLine line(out);
  TableProgress progress(line, time.clock());
  time.now += 1s;
  progress.rows_done(every);
  progress.set_language(TableLanguage::chinese);
  time.now += 1s;
  progress.rows_done(2 * every);
  EXPECT_EQ(out.str(),
            "\racfee-calc: 256 rows, 256 rows/s, 1.0 s\racfee-calc: 已处理 512 行，每秒 256 "
            "行，已用 2.0 秒");
}

TEST(TerminalWidth, ChineseTakesTwoColumns) {
  EXPECT_EQ(terminal_width("rows"), 4u);
  EXPECT_EQ(terminal_width("已处理 12 行，"), 2 * 3 + 4 + 2 * 2);
  EXPECT_EQ(terminal_width("元/月·KW"), 2 * 2 + 1 + 1 + 2);  // the middle dot is narrow
}

}  // namespace
}  // namespace acfee
