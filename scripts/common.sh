# Shared by scripts/run and scripts/test: Debian packages, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VELQOR_BUILD_DIR:-$ROOT/build}"

QOR_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache git
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
  libzip-dev zipcmp zipmerge ziptool libxlsxwriter-dev qt6-pdf-dev libsqlite3-dev
  qt6-svg-dev qt6-translations-l10n libgmock-dev strace
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core
  poppler-utils
  pxlib-dev
)

install_packages() {
  local missing=()
  for p in "${QOR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  local type="$1"
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  cmake --build "$BUILD_DIR" -j "$jobs"
}
