import QtQuick
import engine
import kit

// The popup of an order's card pack: how many cards it holds, what it promises and its stars, with a button to the
// packs' rules. A tap beside it closes it.
Item {
    id: root

    anchors.fill: parent

    TapArea {
        objectName: "btn_mask"
        anchors.fill: parent
    }
    Item {
        objectName: "titlePanel"
        x: 160
        y: 600
        width: 1
        height: 1

        Rectangle {
            x: -220
            y: 24
            width: 440
            height: 240
            radius: Theme.radius
            color: Theme.cream
            border.color: Theme.frame
            border.width: 5

            Caption {
                objectName: "tmp_title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                text: "内含2张卡牌"
                fontSize: Theme.fontCaption
            }
            Row {
                objectName: "transform_layout"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 64
                spacing: 4

                Repeater {
                    model: 5

                    Picture {
                        width: 40
                        height: 40
                        key: "CardSeason/star_full"
                    }
                }
            }
            Label {
                objectName: "tmp_detail"
                x: 20
                y: 120
                width: 320
                text: "两张卡牌，有机会获得蓝色卡牌"
                fontSize: Theme.fontSmall
                color: Theme.text
                wrapMode: Text.Wrap
            }
            GlossButton {
                objectName: "btn_detail"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: 72
                height: 72
                tone: "blue"
                text: "?"
            }
        }
    }
    Item {
        objectName: "go_rulePage"
        visible: false
        anchors.fill: parent

        Backdrop {
        }
        WindowFrame {
            anchors.centerIn: parent
            width: 620
            height: 640
            title: "卡包说明"
            closeName: "btn_closeRule"

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 400
                height: 220
                key: "CardSeason/rule_0"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 250
                width: 520
                text: "卡包越稀有，卡牌越多，星星越多。完成带卡包的订单即可获得卡包，在棋盘的奖励按钮上打开。"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
