# shellcheck shell=bash
# What the other scripts share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  # building
  g++ cmake ninja-build ccache mold pkg-config python3 clang-format
  # libraries
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libbullet-dev libsqlite3-dev
  libyaml-cpp-dev libcurl4-openssl-dev libutf8proc-dev libspdlog-dev libfmt-dev libglm-dev libcli11-dev
  nlohmann-json3-dev
  # baking
  librsvg2-bin sox libsox-fmt-base abcmidi fluidsynth musescore-general-soundfont-small fonts-cherrybomb fonts-dosis
  # running
  libegl1 libegl-mesa0 libgl1-mesa-dri libgl1 libgles2 ca-certificates xdg-utils
  # testing
  libgtest-dev libgmock-dev xvfb xauth xdotool
)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of these are installed: ${packages[*]}" >&2
    return
  fi
  local installed package missing=() as_root=()
  installed=$(dpkg-query --show --showformat='${db:Status-Status}:${Package} ' "${packages[@]}" 2>/dev/null || true)
  for package in "${packages[@]}"; do
    [[ " $installed" == *" installed:$package "* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update || echo "Could not refresh the package lists; trying with the old ones" >&2
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_missing_packages
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
  cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
