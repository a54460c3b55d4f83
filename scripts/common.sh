# Shared by gallery.sh and test.sh: install what the build needs, configure and build.
set -euo pipefail

SOLVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SOLVANE_BUILD=${SOLVANE_BUILD:-$SOLVANE_ROOT/build}

SOLVANE_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
    qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtquick-controls
    qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtquick-shapes libgl-dev
    # QtQml's own modules, as desktops with QML applications have them: with them qmlcachegen
    # resolves QtQml types and compiles more bindings, so the tests run what users' machines run.
    qml6-module-qtqml qml6-module-qtqml-models
    fonts-dejavu-core fonts-wqy-microhei papirus-icon-theme libqt6svg6
    # Qt's own file, font and colour dialogs, which applications open under the style.
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
)

solvane_install_packages() {
    local missing=()
    for pkg in "${SOLVANE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

solvane_build() {
    cmake -S "$SOLVANE_ROOT" -B "$SOLVANE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$SOLVANE_BUILD" --parallel "$(nproc)"
}
