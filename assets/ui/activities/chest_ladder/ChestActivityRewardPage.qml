import QtQuick
import engine
import kit

// What the round's pot comes to: after a cash-out it asks whether to take it home now; after the cat it offers to
// buy the pot back with gems or to give it up.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 800
        title: "本局奖励"
        closeName: "chestActivityRewardCornerBtn"

        // The cat view: the cat on the opened chest.
        Item {
            objectName: "fail"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 560
            height: 260

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 250
                height: 215
                key: "ChestLadder/cat_caught"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: "被猫咪发现了！"
                fontSize: Theme.fontHeading
                bold: true
                color: "#c0652a"
            }
        }
        // The cash-out view's count of opened chests, over the opened chest.
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            visible: success.visible
            width: 230
            height: 198
            key: "ChestLadder/chest_open_jin"
        }
        Label {
            id: success

            objectName: "success"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 218
            text: "本局游戏开箱数：12"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 276
            width: 580
            height: 246

            Grid {
                objectName: "chestActivityRewardPanel"
                anchors.centerIn: parent
                columns: 3
                columnSpacing: 40
                rowSpacing: 8

                Repeater {
                    model: 6

                    Item {
                        width: 120
                        height: 110

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 84
                            height: 84
                            radius: 42
                            color: Theme.disc
                        }
                        Picture {
                            objectName: "slot"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            width: 76
                            height: 76
                            key: "Piece/3600"

                            Label {
                                objectName: "count"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 72
                                text: "x0"
                                fontSize: Theme.fontSmall
                                bold: true
                                color: Theme.text
                            }
                        }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 36

            GlossButton {
                objectName: "closeBtn"
                width: 240
                height: 110
                tone: "red"
                text: "取消"
            }
            GlossButton {
                objectName: "chestActivityRewardConfirmBtn"
                width: 240
                height: 110
                text: "确定"
            }
        }
    }
}
