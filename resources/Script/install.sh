#!/bin/bash
# Replaces an installed application with the one on a disk image, and opens whichever is in place at the end.
#
#   install.sh DISK_IMAGE APPLICATION PID
#
# PID is the running application, which is waited for. The script lies in a private folder, which it removes.
set -u

image=$1
application=$2
pid=$3
folder=$(dirname "$0")
volume=$folder/volume
staging=

fail() {
    echo "Update not installed: $1" >&2
    exit 1
}

finish() {
    hdiutil detach "$volume" -force -quiet
    # The staging folder may hold the only copy of the old application.
    if [[ -n $staging && -d $application ]]; then
        rm -rf "$staging"
    fi
    if [[ $image == "$folder"/* ]]; then
        rm -f "$image"
    fi
    rm -f "$0"
    rmdir "$volume" "$folder"
    open "$application"
}
trap finish EXIT

for _ in {1..300}; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the application is still running"

requirement=$(codesign --display --requirements - "$application" | sed -n 's/^designated => //p')
[[ -n $requirement ]] || fail "the installed application is not signed"

mkdir "$volume" && hdiutil attach "$image" -mountpoint "$volume" -readonly -nobrowse -quiet ||
    fail "the disk image cannot be opened"
bundles=("$volume"/*.app)
[[ ${#bundles[@]} -eq 1 && -d ${bundles[0]} && ! -L ${bundles[0]} ]] ||
    fail "the disk image does not hold exactly one application"

# The copy is made beside the application, so that two renames replace it, and it is the copy that is checked.
staging=$(mktemp -d "$application.update.XXXXXX") || fail "the application's folder is not writable"
ditto "${bundles[0]}" "$staging/new.app" || fail "the new application cannot be copied"
codesign --verify --deep --strict -R "=$requirement" "$staging/new.app" ||
    fail "the new application is not signed like the installed one"

mv "$application" "$staging/old.app" || fail "the installed application cannot be moved"
if ! mv "$staging/new.app" "$application"; then
    mv "$staging/old.app" "$application"
    fail "the new application cannot be put in place"
fi
