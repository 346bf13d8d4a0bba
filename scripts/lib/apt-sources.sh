# shellcheck shell=bash
# Sourced by the scripts that fetch Debian's source packages. It reads the machine's apt set-up
# and never changes it:
#   debian_archive_uri     the Debian archive (or mirror, or local proxy) apt uses for its
#                          main entries, on standard output
#   debian_codename        the release the machine runs, e.g. bookworm
#   fetch_debian_sources WORK_DIR DEST_DIR [--download-only] PACKAGE...
#                          `apt-get source` into DEST_DIR through a private apt state under
#                          WORK_DIR that holds only the deb-src index of that archive
# and, from report-errors.sh, run_step NAME LOG COMMAND... for the steps of a caller.
# apt itself is asked what is configured (`apt-get indextargets`, `apt-config`), so the deb822
# files, the one-line lists, their options, comments and disabled entries are read by apt's own
# parser. APT_CONFIG may name a configuration that points Dir::Etc and Dir::State::Lists at other
# folders (the tests do so); ACFEE_DEBIAN_ARCHIVE and ACFEE_DEBIAN_CODENAME override the answers.
source "${BASH_SOURCE[0]%/*}/report-errors.sh"

debian_codename() {
  if [[ -n ${ACFEE_DEBIAN_CODENAME:-} ]]; then
    echo "$ACFEE_DEBIAN_CODENAME"
    return
  fi
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [[ -z $codename ]]; then
    echo "/etc/os-release names no VERSION_CODENAME; set ACFEE_DEBIAN_CODENAME to the Debian" \
      "release (e.g. bookworm)" >&2
    return 1
  fi
  echo "$codename"
}

# The first entry apt lists of type deb, suite the machine's codename and component main.
# Entries of other suites are passed over: the security archive and the -updates and -backports
# suites carry only the few packages changed since the release, while the release's own suite
# carries the current version of every source package. When apt has fetched an entry's Release
# file, its Origin is known and an entry whose Origin is not Debian (a third-party repository
# that happens to name its suite like the release) is passed over too.
debian_archive_uri() {
  if [[ -n ${ACFEE_DEBIAN_ARCHIVE:-} ]]; then
    echo "$ACFEE_DEBIAN_ARCHIVE"
    return
  fi
  local codename configured released uri
  codename=$(debian_codename) || return 1
  # apt's own warnings and errors go to standard error as they come.
  configured=$(apt-get indextargets --no-release-info \
    --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT) $(SOURCESENTRY)') ||
    { echo "apt-get indextargets could not read apt's sources (see above)" >&2; return 1; }
  released=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(ORIGIN)') ||
    { echo "apt-get indextargets could not read apt's Release files (see above)" >&2; return 1; }
  # The Release files' origins come in through the environment (no /dev/fd needed, as a
  # process substitution would, and no escapes read, as awk -v would).
  uri=$(RELEASED=$released awk -v codename="$codename" '
    BEGIN {
      n = split(ENVIRON["RELEASED"], lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], f, " "); origin[f[1] " " f[2]] = f[3] }
    }
    $1 == "deb" && $3 == codename && $4 == "main" {
      key = $2 " " $3
      if (!(key in origin)) { if (unknown == "") unknown = $2 }
      else if (origin[key] == "Debian" && debian == "") debian = $2
    }
    END { print (debian != "" ? debian : unknown) }
  ' <<<"$configured") || { echo "debian_archive_uri: awk failed on apt's list of entries" >&2; return 1; }
  if [[ -z $uri ]]; then
    explain_missing_archive "$codename" "$configured"
    return 1
  fi
  echo "${uri%/}"
}

explain_missing_archive() {
  local codename=$1 configured=$2 list parts
  local paths
  paths=$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d) || paths=""
  eval "$paths"
  {
    echo "apt has no entry of the Debian archive for $codename: no 'deb' entry with suite" \
      "$codename and component main (an entry whose Release file names another Origin than" \
      "Debian does not count)."
    echo "Add one to ${list:-/etc/apt/sources.list}, e.g. the line"
    echo "  deb http://deb.debian.org/debian $codename main"
    echo "(or a mirror's or a local proxy's address instead), or a file in" \
      "${parts:-/etc/apt/sources.list.d/} such as debian.sources:"
    echo "  Types: deb"
    echo "  URIs: http://deb.debian.org/debian"
    echo "  Suites: $codename"
    echo "  Components: main"
    echo "  Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    echo "or name the archive for this run alone with ACFEE_DEBIAN_ARCHIVE=URI."
    if [[ -n $configured ]]; then
      echo "The entries apt has:"
      awk '{ print "  " $1 " " $2 " " $3 " " $4 "  (" $5 ")" }' <<<"$configured" | sort -u
    fi
  } >&2
}

fetch_debian_sources() {
  local work=$1 dest=$2
  shift 2
  local source_options=()
  if [[ ${1:-} == --download-only ]]; then
    source_options=(--download-only)
    shift
  fi
  if (($# == 0)); then
    echo "usage: fetch_debian_sources WORK_DIR DEST_DIR [--download-only] PACKAGE..." >&2
    return 2
  fi
  local uri codename keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  uri=$(debian_archive_uri) || return 1
  codename=$(debian_codename) || return 1
  if [[ ! -r $keyring ]]; then
    echo "$keyring is missing: install the package debian-archive-keyring" >&2
    return 1
  fi

  local state=$work/apt log=$work/apt.log
  # Each command's failure is checked here: a caller testing this function's status turns off
  # set -e inside it.
  mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/sources" "$dest" &&
    : >"$state/none.list" || return 1
  local entry
  entry=$(printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s' \
    "$uri" "$codename" "$keyring")
  # The machine's apt configuration still applies (a proxy set in apt.conf.d, for one); only the
  # sources, the lists and the cache are this state's own. Sandbox user root: apt's _apt user
  # could not write into WORK_DIR.
  local options=(-o "Dir::Etc::SourceList=$state/none.list" -o "Dir::Etc::SourceParts=$state/sources"
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o "APT::Sandbox::User=root")

  # The index is fetched once per state; a later call with the same entry reuses it.
  if [[ ! -f $state/sources/debian-src.sources || $(<"$state/sources/debian-src.sources") != "$entry" ]]; then
    echo "$entry" >"$state/sources/debian-src.sources" && rm -f "$state/updated" || return 1
  fi
  if [[ ! -f $state/updated ]]; then
    run_step "Fetching the deb-src index of $uri $codename" "$log" \
      apt-get "${options[@]}" -q --error-on=any update || return 1
    touch "$state/updated" || return 1
  fi
  (cd "$dest" && run_step "Fetching the sources of $* from $uri" "$log" \
    apt-get "${options[@]}" -q source "${source_options[@]}" "$@") || return 1
}
