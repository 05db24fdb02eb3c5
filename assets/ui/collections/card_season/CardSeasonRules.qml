import QtQuick
import engine
import kit

// The card season's rules inside its page: three pages turned by swiping, and a dot a page that shows where the
// player is.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 860
        title: "卡牌规则"
        closeName: "btn_close"

        ScrollList {
            objectName: "view"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 580
            height: 640
            horizontal: true

            Repeater {
                model: [["CardSeason/rule_0", "完成带有卡包的订单，或在星星商店兑换，就能获得卡包。在棋盘的奖励按钮上打开卡包。"], ["CardSeason/rule_1", "集齐一组九张卡牌可得本组奖励，集齐全部卡组还有赛季大奖。"], ["CardSeason/rule_2", "重复的卡牌会变成星星，用星星兑换更好的卡包。活动结束时卡包和星星都会回收。"]]

                Item {
                    id: page

                    required property var modelData

                    width: 580
                    height: 640

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        width: 420
                        height: 360
                        key: page.modelData[0]
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 400
                        width: 520
                        text: page.modelData[1]
                        fontSize: Theme.fontBody
                        color: Theme.text
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
        Row {
            objectName: "m_ToggleGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 670
            spacing: 24

            Repeater {
                model: 3

                Rectangle {
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.creamEdge

                    Rectangle {
                        objectName: "on"
                        anchors.fill: parent
                        radius: 15
                        color: Theme.frame
                        border.color: Theme.frameDark
                        border.width: 3
                    }
                }
            }
        }
    }
}
