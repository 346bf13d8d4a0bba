// Windows: the arguments are read as UTF-16 from the command line and passed on as UTF-8, so
// Chinese arguments arrive whole whatever the system code page. Output to a console window goes
// through WriteConsoleW, which shows Chinese whatever the console's code page; output to a pipe
// or a file is the UTF-8 bytes unchanged, in binary mode, so it equals the Linux program's byte
// for byte (LF line ends). Standard input is read in binary mode too.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console.h"
#include "cli/utf8_prefix.h"
#include "model/utf16.h"

namespace acfee {
namespace {

// The command line as typed, split the way the C runtime splits it, in UTF-8.
std::vector<std::string> utf8_arguments() {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  std::vector<std::string> arguments;
  if (!wide) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(utf8_from_utf16(wide.get()[i]));
  return arguments;
}

// Writes UTF-8 text to a console window as UTF-16.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { write(pending_); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    pending_.append(bytes, static_cast<std::size_t>(count));
    const std::size_t whole = whole_utf8_prefix(pending_);
    const bool written = write(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
    return written ? count : 0;
  }

 private:
  bool write(std::string_view text) const {
    const std::wstring wide = utf16_from_utf8(text);
    DWORD written = 0;
    return wide.empty() || (WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()),
                                          &written, nullptr) != 0 &&
                            written == wide.size());
  }

  HANDLE console_;
  std::string pending_;
};

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// The standard stream as the program writes to it: through WriteConsoleW on a console, else the
// C runtime's stream in binary mode.
class StandardStream {
 public:
  StandardStream(DWORD handle_id, std::FILE* file, std::ostream& runtime_stream)
      : stream_(&runtime_stream) {
    const HANDLE handle = GetStdHandle(handle_id);
    if (is_console(handle)) {
      console_buffer_ = std::make_unique<ConsoleBuffer>(handle);
      console_stream_ = std::make_unique<std::ostream>(console_buffer_.get());
      stream_ = console_stream_.get();
    } else {
      _setmode(_fileno(file), _O_BINARY);
    }
  }

  std::ostream& stream() const { return *stream_; }
  // A console window, written to with WriteConsoleW: a carriage return goes back to the start
  // of the line there as on a terminal.
  [[nodiscard]] bool on_console() const { return console_buffer_ != nullptr; }

 private:
  std::ostream* stream_;
  std::unique_ptr<ConsoleBuffer> console_buffer_;
  std::unique_ptr<std::ostream> console_stream_;
};

}  // namespace

int run_on_console(int argc, char** argv, Program program) {
  std::vector<std::string> arguments = utf8_arguments();
  if (arguments.empty()) arguments.assign(argv, argv + argc);
  std::vector<const char*> utf8_argv;
  for (const std::string& argument : arguments) utf8_argv.push_back(argument.c_str());
  utf8_argv.push_back(nullptr);

  // A table on standard input reaches the CSV reader byte for byte: text mode would turn its
  // CRLF into LF (also inside quoted cells) and end it at a Ctrl-Z byte.
  _setmode(_fileno(stdin), _O_BINARY);
  const StandardStream out(STD_OUTPUT_HANDLE, stdout, std::cout);
  const StandardStream err(STD_ERROR_HANDLE, stderr, std::cerr);
  const int status = program(static_cast<int>(arguments.size()), utf8_argv.data(), std::cin,
                             out.stream(), err.stream(), err.on_console());
  out.stream().flush();
  err.stream().flush();
  return status;
}

}  // namespace acfee
