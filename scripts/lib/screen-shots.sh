# shellcheck shell=bash
# Sourced by the scripts that look at wine's windows on the virtual display:
#   screen_key FILE          a short key of a screenshot's pixels, to tell two screens apart
#   settled_shot FILE        saves the screen to FILE once it has stopped changing (at most 20 s)
#   changed_shot FILE BEFORE like settled_shot, but first waits (at most 20 s) for the screen to
#                            differ from the screenshot BEFORE; fails when it never does

screen_key() { convert "$1" -depth 8 rgb:- | sha256sum | cut -c1-16; }

settled_shot() {
  local file=$1 previous= current
  for _ in $(seq 40); do
    sleep 0.5
    import -window root "$file" 2>/dev/null
    current=$(screen_key "$file")
    [[ $current == "$previous" ]] && return 0
    previous=$current
  done
}

changed_shot() {
  local file=$1 before
  before=$(screen_key "$2")
  for _ in $(seq 40); do
    settled_shot "$file"
    [[ $(screen_key "$file") != "$before" ]] && return 0
  done
  return 1
}
