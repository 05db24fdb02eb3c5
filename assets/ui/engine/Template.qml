import QtQuick

// A part that is built on demand: `Template { Row { ... } }`. It is never shown itself.
Item {
    default property Component part

    visible: false
    width: 0
    height: 0
}
