import QtQuick
import engine
import kit

// The record of the dig's levels: one row a level with its number, its reward and a tick once cleared, and at the
// foot the avatar frame that the dig's seasons give, with a button to look at it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 1080
        title: "挖宝记录"

        KitList {
            listName: "recordList"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 600
            height: 720
        }
        Template {
            objectName: "prefab_recordItem"

            Card {
                width: 560
                height: 124
                tone: "cream"

                Rectangle {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    radius: 42
                    color: "#2f9c8f"
                    border.color: Theme.white
                    border.width: 4

                    Caption {
                        objectName: "tmp_rank"
                        anchors.centerIn: parent
                        text: "1"
                        fontSize: Theme.fontHeading
                    }
                }
                RewardRow {
                    objectName: "rewardItems"
                    x: 116
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 64
                    amountSize: Theme.fontSmall
                    spacing: 8
                    samples: [["Icon/coin", "x200"], ["Icon/energy", "x20"]]
                }
                Picture {
                    objectName: "go_achieve"
                    visible: false
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76
                    height: 76
                    key: "Dig/check"
                }
            }
        }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: 600
            height: 200
            tone: "blue"

            Picture {
                objectName: "icon"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 150
                key: "Dig/final_frame"
            }
            Label {
                x: 190
                y: 26
                width: 390
                text: "通关全部关卡"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            GlossButton {
                objectName: "btn_finalDetail"
                x: 190
                y: 90
                width: 260
                height: 84
                tone: "blue"
                text: "查看头像框"
            }
        }
    }
}
