# Sourced by the figure scripts: real_field FOLDER ZEMLOK-ROSTER makes FOLDER/ROSTER.DAT, 200
# entrants with the names, classes, cars and estimates of the sample event (doc/sample-event/,
# its 120 entrants and the first 80 of them again under car numbers 500 higher, sharing nothing),
# and the Class.txt of their classes.
real_field() {
    local folder=$1 roster=$2 sample
    sample="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/doc/sample-event/entries.csv"
    : > "$folder/Class.txt"
    {
        head -n 121 "$sample"
        tail -n +2 "$sample" | head -n 80 | awk -F, -v OFS=, '{ $7 = $7 + 500; $10 = ""; print }'
    } > "$folder/entries.csv"
    (cd "$folder" && "$roster" import --add-classes entries.csv ROSTER.DAT > /dev/null)
    rm -f "$folder/entries.csv"
}
