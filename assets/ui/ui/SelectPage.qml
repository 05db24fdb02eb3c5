import QtQuick
import engine
import kit

// A selection chest: its picture, the pieces it offers, one of which the player picks, and the button that takes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 700
        title: "选择一个"

        Picture {
            objectName: "selectChest"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            key: "Piece/3100"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            text: "从下面挑选一件物品"
            fontSize: Theme.fontBody
            color: Theme.textSoft
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 220
            spacing: Theme.padding

            Repeater {
                model: 3

                TapArea {
                    objectName: "selectChoice"
                    width: 170
                    height: 190
                    checkable: true

                    Card {
                        anchors.fill: parent
                        tone: parent.checked ? "blue" : "cream"
                    }
                    Picture {
                        objectName: "icon"
                        anchors.centerIn: parent
                        width: 130
                        height: 130
                        key: "Piece/101"
                    }
                    Picture {
                        objectName: "checkMark"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 6
                        width: 52
                        height: 52
                        key: "Icon/check"
                        visible: false
                    }
                }
            }
        }
        GlossButton {
            objectName: "selectConfirmBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 100
            text: "就选它"
        }
    }
}
