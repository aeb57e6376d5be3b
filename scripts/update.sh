# Travels in an update package. Renovo runs it in the program folder, after it has installed what it knows of.
set -eu
package=$(dirname "$0")

for program in Courida Tablemend; do
    mv -f "$package/$program" "$program"
done

# Only new templates: an office may have changed the ones it has.
mkdir -p Files
cp -r --no-clobber "$package/DefaultFiles/." Files
rm -r "$package/DefaultFiles"
