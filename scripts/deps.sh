#!/usr/bin/env bash
# Debian packages the build, the tests and the desktop game need. Sourced by scripts/test and scripts/play.
DRIFTBLADE_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libfontconfig-dev libpng-dev fonts-ipafont-gothic
  xvfb xauth libgl1-mesa-dri
  postgresql-15 postgresql-client-15 iproute2
)

# Jobs for the build (and scripts/test's ctest runs): DRIFTBLADE_JOBS, or one per core.
driftblade_jobs() {
  local jobs="${DRIFTBLADE_JOBS:-}"
  if [ -z "$jobs" ]; then
    nproc
  elif [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$jobs"
  else
    echo "DRIFTBLADE_JOBS must be a positive whole number, not '$jobs'; using one job per core" >&2
    nproc
  fi
}

driftblade_install_deps() {
  local missing=()
  for p in "${DRIFTBLADE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "missing packages (${missing[*]}) and no root or sudo to install them" >&2
      return 1
    fi
  fi
  $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Node.js and npm (Debian's, unless the machine has its own) and the backend's npm packages, pinned by
# backend/package-lock.json. Install scripts stay off: nothing but the registry's packages is fetched.
driftblade_install_backend() {
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends nodejs npm || return 1
  fi
  if [ ! -f backend/node_modules/.package-lock.json ] || ! cmp -s backend/package-lock.json backend/node_modules/.driftblade-lock; then
    (cd backend && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || return 1
    cp backend/package-lock.json backend/node_modules/.driftblade-lock
  fi
}
