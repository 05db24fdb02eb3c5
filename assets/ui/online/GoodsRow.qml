import QtQuick
import engine
import kit

// One goods row of the shop's daily and hot sales: the piece, its stock, a detail button and the buy button, whose
// caption is the gem price, "免费" or a video; a sold-out row says so.
Card {
    id: root

    width: 200
    height: 300

    TapArea {
        objectName: "detailBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 130
        height: 130

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.disc
        }
        Picture {
            objectName: "icon"
            anchors.centerIn: parent
            width: 110
            height: 110
            key: "Piece/2700"

            // The level, over the piece's own badge, which is too small to read at this size.
            Picture {
                objectName: "levelBadge"
                visible: false
                x: -6
                y: -6
                width: 36
                height: 36
            }
        }
    }
    Label {
        id: stock

        objectName: "stock"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        text: "剩余：1"
        fontSize: Theme.fontSmall
        color: Theme.text
    }
    // Where the stock and the button were, once the last one is sold.
    Label {
        visible: !stock.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 224
        text: "已售罄"
        fontSize: Theme.fontBody
        bold: true
        color: Theme.textSoft
    }
    GlossButton {
        objectName: "buyBtn"
        captionName: "price"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 176
        height: 80
        text: "<sprite=0>10"
    }
}
