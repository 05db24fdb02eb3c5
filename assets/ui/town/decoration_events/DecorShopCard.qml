import QtQuick
import engine
import kit

// One pack of a decoration event's shop: its picture on a disc, what it holds, a limit when it has one, and the
// price button, which the game finds as `eventShopBuyBtn`.
Card {
    id: root

    property alias picture: art.key
    property alias name: title.text
    property alias amount: count.text
    property alias note: noteLabel.text
    property color accent: Theme.disc

    width: 196
    height: 400

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 140
        height: 140
        radius: 70
        color: root.accent

        Picture {
            id: art

            objectName: "art"
            anchors.centerIn: parent
            width: 110
            height: 110
        }
    }
    Label {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: 166
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.fontSmall
        bold: true
        color: Theme.text
    }
    Label {
        id: count

        objectName: "count"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 204
        fontSize: Theme.fontHeading
        bold: true
        color: Theme.text
    }
    Label {
        id: noteLabel

        objectName: "eventShopNote"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 254
        fontSize: Theme.fontMin
        bold: true
        color: Theme.alert
    }
    GlossButton {
        objectName: "eventShopBuyBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: root.width - 24
        height: 80
        text: "￥6"
    }
}
