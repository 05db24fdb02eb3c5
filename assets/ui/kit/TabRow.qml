import QtQuick

// A row of TabButtons that exclude each other: the row is their group, so exactly one is chosen.
Row {
    spacing: 8
}
