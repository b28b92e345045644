#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 root, starts the installed program on
# the X server of DISPLAY, saves a picture through its save dialog as an ordinary user,
# purges the package and checks that nothing of it is left but that picture.
#   fresh_root.sh PACKAGE.deb|FOLDER WORK [recommends]   (FOLDER holds one glyphora_*.deb)
# Without "recommends" only what the package depends on is installed, which must be
# enough; with it, apt installs the package as it does by default, with its Recommends.
# WORK keeps the minimal root as a tarball between runs (made with debootstrap from the
# Debian mirror that apt on this machine uses); each run unpacks it afresh. Needs root.
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
  echo "fresh-root: skipped, needs root for chroot and mounts"
  exit 77
fi
# In a mount namespace of its own, whatever is mounted goes away with the script.
if [ -z "${FRESH_ROOT_NAMESPACE:-}" ]; then
  FRESH_ROOT_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi
deb=$(realpath "$1")
if [ -d "$deb" ]; then
  debs=("$deb"/glyphora_*.deb)
  [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "fresh-root: no single package in $deb" >&2; exit 1; }
  deb=${debs[0]}
fi
work=$(realpath -m "$2")
recommends=${3:-}
tarball=$work/bookworm-minbase.tar
run=$work/without-recommends
[ -z "$recommends" ] || run=$work/with-recommends
root=$run/root
user=signer
mkdir -p "$work" "$run"
: "${DISPLAY:?needs an X server}"

say() { echo "fresh-root: $*"; }
fail() { say "FAILED: $*"; exit 1; }

# Everything mounted under a folder, deepest first.
mounts_under() { awk -v r="$1" '$2 == r || index($2, r "/") == 1 {print $2}' /proc/self/mounts | sort -r; }
# Deletes a folder once nothing is mounted under it: a bind mount of the same disk would
# otherwise be deleted through.
remove_tree() {
  local target
  for target in $(mounts_under "$1"); do umount "$target" 2>/dev/null || umount -l "$target"; done
  if [ -n "$(mounts_under "$1")" ]; then
    say "still mounted, not deleted: $(mounts_under "$1" | tr '\n' ' ')"
    return 1
  fi
  rm -rf --one-file-system "$1"
}
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  remove_tree "$root"
}
trap cleanup EXIT
cleanup

# The Debian 12 repositories apt uses here, the release itself first.
sources=$(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' \
  'Identifier: Packages' 'Origin: Debian' | sort -u | awk '$2 ~ /^bookworm(-|$)/')
mirror=$(awk '$2 == "bookworm" {print $1; exit}' <<<"$sources")
[ -n "$mirror" ] || fail "apt on this machine uses no Debian 12 mirror"

if [ ! -s "$tarball" ]; then
  say "making a minimal Debian 12 root from $mirror"
  fresh=$work/debootstrap
  remove_tree "$fresh"
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; fail "debootstrap"; }
  tar -C "$fresh" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  remove_tree "$fresh"
fi
mkdir -p "$root"
tar -C "$root" -xf "$tarball"
awk '{print "deb", $0}' <<<"$sources" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
if [ -d /tmp/.X11-unix ]; then
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
fi

in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# apt takes packages this machine has already downloaded, when they are the same files.
reuse_downloads() {
  local file
  { in_root apt-get "$@" --print-uris -qq || true; } | awk '{print $2}' | while read -r file; do
    if [ -f "/var/cache/apt/archives/$file" ]; then
      cp "/var/cache/apt/archives/$file" "$root/var/cache/apt/archives/"
    fi
  done
}
apt_quiet() { in_root apt-get -y -qq -o Dpkg::Use-Pty=0 "$@" >>"$run/apt.log" 2>&1 ||
  { tail -30 "$run/apt.log"; fail "apt-get $*"; }; }
: >"$run/apt.log"

# The dependencies first, so that what the package itself does stands out.
in_root apt-get update -qq >>"$run/apt.log" 2>&1 || fail "apt-get update"
depends=$(dpkg-deb -f "$deb" Depends)
if [ -n "$recommends" ] && [ -n "$(dpkg-deb -f "$deb" Recommends)" ]; then
  depends="$depends, $(dpkg-deb -f "$deb" Recommends)"
fi
reuse_downloads satisfy -y --no-install-recommends "$depends"
apt_quiet --no-install-recommends satisfy "$depends"
in_root useradd --create-home "$user"
uid=$(in_root id -u "$user")
in_root install -d -m 700 -o "$user" -g "$user" "/run/user/$uid"

# What a root holds: every path, without the kernel's file systems, the X socket and
# apt's and dpkg's own records, caches and logs.
snapshot() {
  (cd "$root" && find . \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp/.X11-unix \
    -o -path ./var/cache/apt -o -path ./var/lib/apt -o -path ./var/log -o -path ./var/cache/debconf \
    -o -path ./var/cache/ldconfig \) -prune -o -print) |
    grep -Ev '^\./var/lib/dpkg/(status|status-old|available|lock.*|triggers/.*|diversions.*|statoverride.*)$' |
    sort
}
snapshot >"$run/before.txt"

cp "$deb" "$root/tmp/"
if [ -n "$recommends" ]; then
  say "installing $(basename "$deb") with what it depends on and recommends"
  apt_quiet install "/tmp/$(basename "$deb")"
else
  say "installing $(basename "$deb") with what it depends on, without what it recommends"
  apt_quiet --no-install-recommends install "/tmp/$(basename "$deb")"
fi
rm "$root/tmp/$(basename "$deb")"
in_root dpkg-query -L glyphora | sort >"$run/owned.txt"
for path in /usr/bin/glyphora /usr/share/glyphora/fonts /usr/share/doc/glyphora/copyright \
  /usr/share/doc/glyphora/changelog.Debian.gz /usr/share/applications/io.github.glyphora.Glyphora.desktop; do
  [ -e "$root$path" ] || fail "$path is not installed"
done

say "starting the installed program as $user"
picture=/home/$user/signature.bmp
chroot --userspec="$user:$user" "$root" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="/home/$user" \
  USER="$user" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="/run/user/$uid" QT_QPA_PLATFORM=xcb \
  glyphora >"$run/program.log" 2>&1 &
program=$!
# Waits until a visible window's title matches; gives up when the program ends.
wait_for_window() {
  local found
  for _ in $(seq 600); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ] && { sleep 0.3; echo "$found"; return 0; }
    kill -0 "$program" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
main=$(wait_for_window '^Glyphora .*官方正式版$') ||
  { cat "$run/program.log"; fail "MainWindow did not show"; }
X="" Y=""
eval "$(xdotool getwindowgeometry --shell "$main")"
[ -n "$X" ] || { cat "$run/program.log"; fail "MainWindow went away"; }
# The Save button, 按钮2, in MainWindow's client area.
xdotool mousemove --sync $((X + 248)) $((Y + 47)) click 1
# The toolkit's Chinese texts are recommended: without them its dialog speaks English.
dialog_title='^Save As$'
[ -z "$recommends" ] || dialog_title='^另存为$'
wait_for_window "$dialog_title" >/dev/null || fail "the save dialog did not open (title $dialog_title)"
xdotool key --delay 60 ctrl+a
xdotool type --delay 40 "${picture%.bmp}"
xdotool key Return
for _ in $(seq 100); do
  [ "$(stat -c %s "$root$picture" 2>/dev/null)" = $((54 + 3 * 360 * 300)) ] && break
  sleep 0.1
done
[ "$(head -c 2 "$root$picture" 2>/dev/null)" = BM ] || fail "no picture at $picture"
[ "$(stat -c %s "$root$picture")" = $((54 + 3 * 360 * 300)) ] || fail "the picture is not whole"
[ "$(stat -c %u "$root$picture")" = "$uid" ] || fail "the picture is not $user's"
xdotool key Escape
for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not end on Escape"
status=0
wait "$program" || status=$?
[ $status = 0 ] || { cat "$run/program.log"; fail "the program ended with status $status"; }
program=""
say "saved $picture through the dialog; the program ended cleanly"

say "purging the package"
apt_quiet --no-install-recommends purge glyphora
in_root dpkg-query -W glyphora >/dev/null 2>&1 && fail "dpkg still knows glyphora"
snapshot >"$run/after.txt"

# Nothing the package owned is there, nothing new is left outside the user's home, and
# nothing that was there before has gone.
left=0
while read -r path; do
  if [ -e "$root$path" ] && ! grep -qxF ".$path" "$run/before.txt"; then
    say "left behind: $path"
    left=1
  fi
done < <(grep -vx '/\.' "$run/owned.txt")
comm -13 "$run/before.txt" "$run/after.txt" | grep -v "^\./home/$user/" >"$run/new.txt" || true
comm -23 "$run/before.txt" "$run/after.txt" >"$run/gone.txt" || true
[ -s "$run/new.txt" ] && { say "new after purging:"; cat "$run/new.txt"; left=1; }
[ -s "$run/gone.txt" ] && { say "gone after purging:"; cat "$run/gone.txt"; left=1; }
[ -f "$root$picture" ] || fail "purging removed the user's picture"
[ $left = 0 ] || fail "the package left traces"
say "purged: nothing of the package is left, the picture is kept ($(comm -13 "$run/before.txt" "$run/after.txt" | grep -c "^\./home/$user/") new paths in /home/$user)"
