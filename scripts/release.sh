# Makes the archives of a release from a build in which every program is one file. Sourced by ./dev.

programs=(Benevia Courida Renovo Basewright Tablemend)

# make_packages BIN OUT KEY; see docs/updates.md. The scripts are those that the build lists.
make_packages() {
    local bin=$1 out=$2 key=$3 scripts=$1/Update/DB.sqlite
    local name=Benevia-$(sed -n 's/^project(Benevia VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    local installation=$out/$name update=$out/update
    rm -rf "$out"
    mkdir -p "$installation/Update" "$update/update"

    for program in "${programs[@]}"; do
        install -s "$bin/$program" "$installation"
    done
    cp -r "$bin/Files" "$installation/DefaultFiles"
    cp -r "$installation"/{DefaultFiles,Benevia,Courida,Renovo,Basewright,Tablemend} "$update"
    cp scripts/update.sh "$update"
    for folder in "$installation" "$installation/Update" "$update/update"; do
        cp "$scripts" "$folder/DB.sqlite"
    done
    printf '[Update]\nPublicKey = %s\n' "$(public_key_of "$key")" >"$installation/Setting.ini"

    tar -C "$out" -czf "$out/$name.tar.gz" --owner=0 --group=0 "$name"
    (cd "$update" && cmake -E tar cf "$out/$name.zip" --format=zip -- *)
    openssl pkeyutl -sign -rawin -inkey "$key" -in "$out/$name.zip" -out "$out/$name.zip.sig"
    rm -r "$installation" "$update"
    ls -1 "$out"/*
}

# The key's own 32 bytes stand at the end of its standard form.
public_key_of() {
    openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | base64
}
