import QtQuick
import engine
import kit

// Bingo's hand-in confirmation: the piece asked for, what handing it in pays, and the two answers.
Item {
    anchors.fill: parent

    TapArea {
        anchors.fill: parent
    }
    Card {
        anchors.centerIn: parent
        width: 560
        height: 620

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: "交出这个棋子？"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Picture {
            objectName: "confirmIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: 150
            height: 150
            key: "Piece/100"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 244
            text: "可以获得"
            fontSize: Theme.fontBody
            color: Theme.textSoft
        }
        Row {
            objectName: "confirmRewards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
            spacing: 24

            Repeater {
                model: [["Icon/coin", "x10"], ["Piece/6200", "x1"], ["Piece/6300", "x2"]]

                Column {
                    id: line

                    required property var modelData

                    spacing: 4

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 96
                        height: 96
                        key: line.modelData[0]
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: line.modelData[1]
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 24

            GlossButton {
                objectName: "confirmCloseBtn"
                width: 210
                height: 96
                tone: "red"
                text: "再想想"
            }
            GlossButton {
                objectName: "confirmStartBtn"
                width: 210
                height: 96
                text: "交出"
            }
        }
    }
}
