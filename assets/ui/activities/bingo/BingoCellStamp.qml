import QtQuick
import engine
import kit

// A cell's stamp, laid over the cell the first time it is handed in or lies in a full line.
Skeleton {
    anchors.centerIn: parent
    width: 100
    height: 100
    skeleton: "BingoStamp"
}
