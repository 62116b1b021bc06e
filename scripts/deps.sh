# SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
# SPDX-License-Identifier: BSD-3-Clause

# Debian packages the build, the tests and the tools need; sourced by the scripts.
PLIV_DEBIAN_PACKAGES=(
    cmake g++ make pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libgl-dev fonts-dejavu-core fonts-wqy-microhei libbenchmark-dev
    clang-14 libclang-rt-14-dev
    clang-format-14 doxygen reuse dpkg-dev file lintian abigail-tools
    sip-tools python3-pyqtbuild pyqt5-dev pyqt6-dev python3-pyqt5 python3-pyqt6
    python3-pytest python3-pytestqt
)

pliv_install_deps() {
    local missing=()
    local pkg
    for pkg in "${PLIV_DEBIAN_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Not root and no sudo: install ${missing[*]} first." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
