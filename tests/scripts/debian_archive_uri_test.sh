#!/usr/bin/env bash
# debian_archive_uri_test.sh: the address of the Debian archive, as scripts/lib/apt-sources.sh
# finds it through apt, for each way a machine's apt may be set up. Every case is a scratch apt
# root (its etc/apt and its lists) named by APT_CONFIG, so the machine's own set-up is not read.
# Then a fetch from an archive that does not answer, and a script ending on an unchecked
# failure: both must say what failed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/apt-sources.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ACFEE_DEBIAN_CODENAME=bookworm LC_ALL=C.UTF-8
unset ACFEE_DEBIAN_ARCHIVE

# Each case: "=== NAME | EXPECTED", then its files, each "--- PATH" (under the scratch root)
# followed by its lines. EXPECTED is the URI printed, or "fails: TEXT" for a non-zero status
# with TEXT in the message.
cases=$(cat <<'EOF'
=== deb822 only, the security stanza after it | http://deb.debian.org/debian
--- etc/apt/sources.list.d/debian.sources
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
=== one-line sources.list only, as debootstrap writes it | http://deb.debian.org/debian
--- etc/apt/sources.list
deb http://deb.debian.org/debian bookworm main
=== one-line entry in sources.list.d/*.list | http://ftp.de.debian.org/debian
--- etc/apt/sources.list.d/mirror.list
deb http://ftp.de.debian.org/debian/ bookworm main contrib
=== several entries: security and updates skipped, the first main archive taken | http://ftp.fr.debian.org/debian
--- etc/apt/sources.list
deb http://security.debian.org/debian-security bookworm-security main
deb http://deb.debian.org/debian bookworm-updates main
deb http://ftp.fr.debian.org/debian bookworm main contrib
deb http://deb.debian.org/debian bookworm main
=== a mirror over https, from a deb822 file | https://mirrors.tuna.tsinghua.edu.cn/debian
--- etc/apt/sources.list.d/mirror.sources
Types: deb
URIs: https://mirrors.tuna.tsinghua.edu.cn/debian/
Suites: bookworm
Components: main non-free-firmware
=== a local caching proxy | http://127.0.0.1:3142/debian
--- etc/apt/sources.list
deb http://127.0.0.1:3142/debian bookworm main
=== signed-by and arch options in the one-line form | http://deb.debian.org/debian
--- etc/apt/sources.list
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
=== commented and disabled entries passed over | http://enabled.example/debian
--- etc/apt/sources.list
# deb http://commented.example/debian bookworm main
#deb http://commented-too.example/debian bookworm main
--- etc/apt/sources.list.d/a-disabled.sources
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: no
--- etc/apt/sources.list.d/b-enabled.sources
Types: deb
URIs: http://enabled.example/debian
Suites: bookworm
Components: main
=== a third-party repository named like the release, its Release file fetched | http://deb.debian.org/debian
--- etc/apt/sources.list
deb https://packages.sury.org/php/ bookworm main
deb http://deb.debian.org/debian bookworm main
--- lists/packages.sury.org_php_dists_bookworm_InRelease
Origin: deb.sury.org
Codename: bookworm
Components: main
Architectures: amd64
--- lists/packages.sury.org_php_dists_bookworm_main_binary-amd64_Packages
Package: php8.3-cli
Version: 8.3.0-1
Architecture: amd64
=== no sources at all | fails: deb http://deb.debian.org/debian bookworm main
=== only entries that cannot carry the release's sources | fails: Add one to SCRATCH/etc/apt/sources.list
--- etc/apt/sources.list
deb http://security.debian.org/debian-security bookworm-security main
deb http://deb.debian.org/debian bookworm-backports main
deb https://dl.google.com/linux/chrome/deb/ stable main
deb-src http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm contrib
EOF
)

failures=0
fail() {
  echo "FAIL ($1): $2" >&2
  failures=$((failures + 1))
}

# Writes the files of one case under ROOT.
write_case_files() {
  local root=$1 files=$2 path="" line
  while IFS= read -r line; do
    if [[ $line == "--- "* ]]; then
      path=$root/${line#--- }
      mkdir -p "$(dirname "$path")"
      : >"$path"
    elif [[ -n $path ]]; then
      printf '%s\n' "$line" >>"$path"
    fi
  done <<<"$files"
}

check_case() {
  local name=$1 expected=$2 files=$3 number=$4
  local root=$scratch/case-$number
  mkdir -p "$root/etc/apt/sources.list.d" "$root/etc/apt/apt.conf.d" "$root/lists/partial"
  write_case_files "$root" "$files"
  printf 'Dir::Etc "%s/etc/apt/";\nDir::State::Lists "%s/lists/";\n' "$root" "$root" >"$root/apt.conf"
  expected=${expected//SCRATCH/$root}
  local output status=0
  output=$(APT_CONFIG=$root/apt.conf debian_archive_uri 2>"$root/stderr") || status=$?
  if [[ $expected == "fails: "* ]]; then
    ((status != 0)) || fail "$name" "status 0 and \"$output\", a failure wanted"
    grep -qF -- "${expected#fails: }" "$root/stderr" ||
      fail "$name" "the message lacks \"${expected#fails: }\": $(<"$root/stderr")"
  elif ((status != 0)); then
    fail "$name" "status $status: $(<"$root/stderr")"
  elif [[ $output != "$expected" ]]; then
    fail "$name" "got \"$output\", expected \"$expected\""
  fi
}

number=0 name="" expected="" files=""
while IFS= read -r line; do
  if [[ $line == "=== "* ]]; then
    if [[ -n $name ]]; then check_case "$name" "$expected" "$files" "$number"; fi
    number=$((number + 1))
    line=${line#=== }
    name=${line%% | *} expected=${line#* | } files=""
  else
    files+=$line$'\n'
  fi
done <<<"$cases"
check_case "$name" "$expected" "$files" "$number"
echo "$number ways of setting up apt checked"

# A fetch from an archive that refuses the connection: the message names the step, the command
# and the log's last lines (apt's own error), and the status is non-zero.
root=$scratch/fetch
mkdir -p "$root/etc/apt/apt.conf.d"
printf 'Dir::Etc "%s/etc/apt/";\nAcquire::Retries "0";\n' "$root" >"$root/apt.conf"
status=0
APT_CONFIG=$root/apt.conf ACFEE_DEBIAN_ARCHIVE=http://127.0.0.1:9/debian \
  fetch_debian_sources "$root/work" "$root/src" libcsv 2>"$root/stderr" || status=$?
((status != 0)) || fail "fetch from a closed port" "status 0"
for text in "Fetching the deb-src index of http://127.0.0.1:9/debian bookworm failed" \
  "It ran: apt-get " "--error-on=any update" "127.0.0.1:9/debian/dists/bookworm/InRelease"; do
  [[ $(<"$root/stderr") == *"$text"* ]] ||
    fail "fetch from a closed port" "the message lacks \"$text\": $(<"$root/stderr")"
done
[[ $(tail -n 1 "$root/stderr") == "    "* ]] ||
  fail "fetch from a closed port" "the message does not end in the log's lines"

# Scripts that end on a failure nothing checks: each names its file, line and command.
while IFS= read -r line; do
  body=${line%% ==> *} expected=${line#* ==> }
  printf '#!/usr/bin/env bash\nset -euo pipefail\nsource %q\n%s\necho not reached\n' \
    "$here/../../scripts/lib/report-errors.sh" "$body" >"$scratch/stops.sh"
  status=0
  output=$(bash "$scratch/stops.sh" 2>&1) || status=$?
  ((status != 0)) || fail "$body" "status 0"
  [[ $output != *"not reached"* ]] || fail "$body" "the script went on"
  [[ $output == *"$expected"* ]] || fail "$body" "got \"$output\", expected \"$expected\""
done <<'EOF'
uri=$(sed -n p /no/such/file 2>/dev/null | head -n 1) ==> stops.sh: line 4: a pipeline ending in `head -n 1` failed (exit statuses 2 0)
words=$(echo one; false; echo two) ==> stops.sh: line 4: `false` failed with exit status 1
[[ -x /no/such/program ]] ==> stops.sh: line 4: `[[ -x /no/such/program ]]` failed with exit status 1
EOF

((failures == 0)) || exit 1
echo "all passed"
