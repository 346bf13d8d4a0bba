# shellcheck shell=bash
# Sourced by the scripts that show the Windows programs under wine on a display:
#   use_chinese_locale WORK   exports LC_ALL=zh_CN.UTF-8, compiling that locale with localedef
#                             into WORK/locale when the system has none, so that wine's window
#                             titles and Qt's words come out in Chinese
use_chinese_locale() {
  local work=$1
  if locale -a 2>/dev/null | grep -qix "zh_CN.utf-\?8"; then
    export LC_ALL=zh_CN.UTF-8
    return
  fi
  mkdir -p "$work/locale"
  [[ -d $work/locale/zh_CN.UTF-8 ]] || localedef -i zh_CN -f UTF-8 "$work/locale/zh_CN.UTF-8"
  export LOCPATH=$work/locale
  export LC_ALL=zh_CN.UTF-8
}
