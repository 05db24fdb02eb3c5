import QtQuick
import engine

// The curtain between two bingo cards: two drapes that part to either side, and the sign on them.
Item {
    width: 640
    height: 640
    clip: true

    Picture {
        objectName: "left"
        x: 0
        width: 320
        height: 640
        key: "Bingo/curtain_left"
    }
    Picture {
        objectName: "right"
        x: 320
        width: 320
        height: 640
        key: "Bingo/curtain_right"
    }
    Picture {
        objectName: "sign"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: 360
        height: 240
        key: "Bingo/curtain_sign"
    }
}
