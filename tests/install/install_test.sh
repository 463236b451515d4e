#!/usr/bin/env bash
# install_test.sh install|package SOURCE BUILD
#   install: cmake --install into a temporary prefix; the desktop entries, metainfo, icons and man pages
#            are there and valid; the installed porvex-init makes a collection and the installed sidra1
#            and tvlp run on it while the source and build trees are hidden; without its share/porvex
#            the installed porvex-init fails and says where it looked.
#   package: cpack -G DEB; the package lists the programs and data, declares Debian dependencies, and
#            porvex-init and sidra1 unpacked from it (dpkg -x) run with the trees hidden.
# The trees are hidden by mounting empty folders over them (the build tree first, as it may lie in the
# source tree) in a private mount namespace (unshare); where that is not allowed the test is skipped (exit 77).
set -euo pipefail
mode=$1 source=$(cd "$2" && pwd) build=$(cd "$3" && pwd)
work=$(mktemp -d /tmp/porvex-install-test.XXXXXX)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

if ! unshare -rm true 2>/dev/null; then
  echo "unshare -rm is not allowed here: the source and build trees cannot be hidden" >&2
  exit 77
fi

# hidden PREFIX COMMAND...: runs the command with PORVEX_HOME in the work folder and the source and
# build trees covered by empty folders.
hidden() {
  unshare -rm bash -c '
    set -e
    for tree in "$2" "$1"; do mount -t tmpfs none "$tree"; done
    shift 2
    "$@"' hidden "$source" "$build" env PORVEX_HOME="$work/home" QT_QPA_PLATFORM=offscreen "$@"
}

# check_collection PREFIX: a collection made by PREFIX's porvex-init; sidra1 on its grower.
check_collection() {
  local prefix=$1 folder=$work/collection
  rm -rf "$folder" "$work/home"
  mkdir -p "$work/home"
  hidden "$prefix/bin/porvex-init" "$folder" > "$work/init.log" 2>&1 || fail "porvex-init: $(cat "$work/init.log")"
  echo 1 > "$folder/user/pxdata/porvex.pos"
  hidden "$prefix/bin/sidra1" porvex > "$work/sidra1.log" 2>&1 || fail "sidra1: $(cat "$work/sidra1.log")"
  hidden "$prefix/bin/porvex-runsummary" > "$work/summary.log" 2>&1 || fail "porvex-runsummary: $(cat "$work/summary.log")"
  grep -q "^Run 1: data set" "$work/summary.log" || fail "no summary of the grower's run: $(cat "$work/summary.log")"
}

case "$mode" in
  install)
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"
    for program in porvex sidra1 tvlp porvex-setup porvex-init porvex-runsummary porvexdatabasesettings ledrin; do
      [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
    done
    ls "$prefix"/share/porvex/reports/*.json > /dev/null || fail "no report layouts in share/porvex"
    for app in org.porvex.Porvex org.porvex.PorvexSetup org.porvex.Ledrin; do
      desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "$app.desktop does not validate"
      for icon in scalable/apps/$app.svg 48x48/apps/$app.png 128x128/apps/$app.png; do
        [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "icon $icon is not installed"
      done
    done
    appstreamcli validate --no-net "$prefix/share/metainfo/org.porvex.Porvex.metainfo.xml" > "$work/appstream.log" \
      || fail "metainfo does not validate: $(cat "$work/appstream.log")"
    for page in porvex-init sidra1 tvlp porvex-runsummary; do
      [ -s "$prefix/share/man/man1/$page.1" ] || fail "man page $page.1 is not installed"
    done

    check_collection "$prefix"
    hidden "$prefix/bin/tvlp" porvex 1 1 > "$work/tvlp.log" 2>&1 || fail "tvlp: $(cat "$work/tvlp.log")"

    rm -rf "$prefix/share/porvex" "$work/collection-2"
    if hidden "$prefix/bin/porvex-init" "$work/collection-2" > "$work/init-2.log" 2>&1; then
      fail "porvex-init made a collection without its shipped data"
    fi
    grep -q "share/porvex" "$work/init-2.log" || fail "porvex-init did not say where it looked: $(cat "$work/init-2.log")"
    ;;
  package)
    (cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
    deb=$(ls "$work"/package/porvex_*.deb)
    dpkg-deb -c "$deb" > "$work/contents"
    for file in usr/bin/porvex usr/bin/sidra1 usr/bin/tvlp usr/bin/porvex-init usr/share/porvex/reports/ \
                usr/share/applications/org.porvex.Porvex.desktop usr/share/metainfo/org.porvex.Porvex.metainfo.xml \
                usr/share/man/man1/sidra1.1; do
      grep -q " ./$file" "$work/contents" || fail "the package holds no $file"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6widgets6 libsqlite3-0 libc6 libpq5; do
      [[ "$depends" == *"$package"* ]] || fail "the package does not depend on $package: $depends"
    done
    dpkg -x "$deb" "$work/root"
    check_collection "$work/root/usr"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok"
