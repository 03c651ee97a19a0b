# What ./play and ./test share. Sourced from the project's root.

# Installs whatever is missing of packages.txt; with "test", the packages marked so as well.
install_packages() {
    local purpose=${1:-} name mark missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: going on in the hope that the likes of packages.txt are installed." >&2
        return
    fi
    while read -r name mark; do
        [[ -z $name || $name == \#* ]] && continue
        [[ -n $mark && $mark != "$purpose" ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
    done <packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    if ! { "${as_root[@]}" apt-get update &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; }; then
        echo "Could not install them. As root, run: apt-get install ${missing[*]}" >&2
        echo "and then this again." >&2
        return 1
    fi
}
