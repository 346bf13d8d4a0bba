#pragma once
// The rules every run keeps for its files, so that a file refused is refused alike whichever
// run refuses it: inputs opened with the system's reason when they cannot be; outputs checked,
// before anything is written, to be no folder, to be makeable, to name no input and no other
// output.

#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "run/run_problem.h"

namespace acfee {

struct NamedFile {
  FileRole role;
  std::string name;  // as given; "-" for standard input
};

// Whether two names are one file: the same file where both exist, otherwise the same place.
[[nodiscard]] bool same_file(const std::string& first, const std::string& second);

// The input opened for reading, or why not (a folder is refused: some systems open one as an
// empty stream).
[[nodiscard]] std::variant<std::ifstream, Problem> open_input(const NamedFile& file);

// How an output is put in place: written beside its name and renamed onto it (so a new file
// must be makeable beside it), or written at its name (a device, a link).
enum class OutputWay { beside_its_name, at_its_name };

// The first output that breaks a rule, or nothing. Inputs "-" (standard input) are no file.
[[nodiscard]] std::optional<Problem> check_outputs(std::span<const NamedFile> inputs,
                                                   std::span<const NamedFile> outputs,
                                                   OutputWay way = OutputWay::beside_its_name);

// A note when a spreadsheet program holds the input open: LibreOffice's ".~lock.NAME#" or
// Excel's "~$NAME" lies beside it, so what is read is its last saved state, not what is on the
// screen. Nothing for standard input or a file without one.
[[nodiscard]] std::optional<Problem> open_elsewhere(const NamedFile& input);

// A template's output: checked as every output is, and refused when the file exists unless
// `force` (a filled table must not be replaced by an example without a word).
[[nodiscard]] std::optional<Problem> check_template_output(const NamedFile& output, bool force);

}  // namespace acfee
