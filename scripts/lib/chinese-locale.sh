# shellcheck shell=bash
# Sourced by the scripts that run wine's programs as a Chinese clerk meets them:
#   use_chinese_locale WORK_DIR   exports LC_ALL=zh_CN.UTF-8, made with localedef in
#                                 WORK_DIR/locale when the system has no such locale, so that
#                                 wine, the installer and Qt speak Chinese
use_chinese_locale() {
  if ! locale -a 2>/dev/null | grep -qix "zh_CN.utf-\?8"; then
    mkdir -p "$1/locale"
    [[ -d $1/locale/zh_CN.UTF-8 ]] || localedef -i zh_CN -f UTF-8 "$1/locale/zh_CN.UTF-8"
    export LOCPATH=$1/locale
  fi
  # bash itself would warn that it cannot take the locale it does not see in LOCPATH.
  { export LC_ALL=zh_CN.UTF-8; } 2>/dev/null
}
