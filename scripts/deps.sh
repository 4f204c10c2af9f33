#!/usr/bin/env bash
# Installs the Debian packages the module needs to build, test and run.
# As root (or through password-less sudo) it runs apt-get; otherwise it prints
# the exact command to run and stops.
set -euo pipefail

# The fonts reports print with: the Liberation families (Sans, Serif, Mono:
# the widths of Arial, Times New Roman and Courier New) and DejaVu, the
# fall-back. Tests see these fonts only (scripts/run-tests.sh).
FONT_PACKAGES=(fonts-liberation2 fonts-dejavu-core)
PACKAGES=(g++ cmake ninja-build ccache pkg-config qt6-base-dev qt6-tools-dev
          qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libpq-dev
          postgresql libxlsxwriter-dev qt6-charts-dev libxml2-dev libcurl4-openssl-dev python3-aiosmtpd openssl
          poppler-utils unzip "${FONT_PACKAGES[@]}")

case "${1:-}" in
  --with-display) PACKAGES+=(xvfb xauth) ;;
  --font-files)
    # Prints the font files of FONT_PACKAGES, one a line, and installs nothing.
    for p in "${FONT_PACKAGES[@]}"; do
      if ! files=$(dpkg-query -L "$p" 2>/dev/null); then
        echo "deps.sh: font package $p is not installed" >&2
        continue
      fi
      grep -E '\.(ttf|otf|pfb)$' <<<"$files" || true
    done
    exit 0 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  echo "Installing with sudo: ${missing[*]}"
  sudo apt-get update -q
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Run as root:  $cmd" >&2
  exit 1
fi
