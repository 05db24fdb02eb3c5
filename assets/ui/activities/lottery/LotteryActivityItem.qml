import QtQuick
import engine
import kit

// One cell of the scratch card: its prize under a silver cover, the jackpot's picture, and the scratch's chips.
Item {
    width: 142
    height: 142

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.cardFace
        border.color: Theme.cardEdge
        border.width: 3
    }
    Picture {
        objectName: "icon"
        anchors.centerIn: parent
        width: 100
        height: 100
        visible: false
    }
    Picture {
        objectName: "grandPrize"
        anchors.centerIn: parent
        width: 124
        height: 124
        key: "Lottery/jackpot"
        visible: false
    }
    Label {
        objectName: "num"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        text: "x1"
        fontSize: Theme.fontSmall
        bold: true
        color: Theme.white
        outline: Theme.text
        visible: false
    }
    Picture {
        objectName: "mask"
        anchors.fill: parent
        key: "Lottery/cover"
    }
    Skeleton {
        objectName: "spine"
        anchors.centerIn: parent
        width: 142
        height: 142
        skeleton: "LotteryScratch"
        visible: false
    }
    TapArea {
        objectName: "button"
        anchors.fill: parent
    }
}
