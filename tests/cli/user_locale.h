#pragma once
// The user's locale for the in-process runs of one test: LANG set, LC_ALL and LC_MESSAGES
// removed, and all three as they were afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace acfee::testing {

// Sets or (with nothing) removes an environment variable, as each system does it.
inline void set_variable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
  _putenv_s(name, value.value_or("").c_str());
#else
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
#endif
}

class UserLocale {
 public:
  explicit UserLocale(const std::string& lang) {
    set_variable("LANG", lang);
    set_variable("LC_ALL", std::nullopt);
    set_variable("LC_MESSAGES", std::nullopt);
  }
  ~UserLocale() {
    set_variable("LANG", lang_);
    set_variable("LC_ALL", lc_all_);
    set_variable("LC_MESSAGES", lc_messages_);
  }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

 private:
  static std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  std::optional<std::string> lang_ = variable("LANG");
  std::optional<std::string> lc_all_ = variable("LC_ALL");
  std::optional<std::string> lc_messages_ = variable("LC_MESSAGES");
};

}  // namespace acfee::testing
