# The Debian 12 packages that building, testing and running need. Sourced by ./dev.

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format openssl
    qt6-base-dev qt6-svg-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
    libsqlite3-dev postgresql postgresql-client
    libsodium-dev libzip-dev libxlsxwriter-dev libsimpleini-dev
    fonts-noto-ui-core fonts-noto-core breeze-icon-theme
    libgtest-dev libgmock-dev libicu-dev libsqliteodbc odbc-postgresql poppler-utils
)

install_missing_packages() {
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
