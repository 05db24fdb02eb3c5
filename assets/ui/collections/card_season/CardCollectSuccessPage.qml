import QtQuick
import engine
import kit

// A completed group, or the completed season: its picture and name, the rewards it paid, and the button that moves
// on to the next page of the chain.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 720
        height: 720
        key: "CardSeason/burst"
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 820
        title: "恭喜集齐"

        Caption {
            objectName: "tmp_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: "已集齐本组卡组"
            fontSize: Theme.fontHeading
        }
        Picture {
            objectName: "img_seasonItem"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 420
            height: 300
            key: "CardSeason/season_1"
        }
        Item {
            objectName: "transform_cardItem"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 240
            height: 310

            Picture {
                anchors.fill: parent
                key: "CardBg/group"
            }
            Picture {
                objectName: "img_cardIcon"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -16
                width: 170
                height: 170
                key: "CardIcon/group_1_0"
            }
            Caption {
                objectName: "tmp_name"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                text: "晨光码头"
                fontSize: Theme.fontCaption
            }
        }
        Row {
            objectName: "layout_rewards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            spacing: 16

            Repeater {
                model: 4

                RewardSlot {
                    iconSize: 80
                    amountSize: Theme.fontBody
                    picture: "Piece/3600"
                    amount: "x500"
                }
            }
        }
        GlossButton {
            objectName: "btn_gain"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            tone: "orange"
            text: "领取"
        }
    }
}
