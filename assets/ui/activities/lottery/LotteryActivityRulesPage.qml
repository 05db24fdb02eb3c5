import QtQuick
import engine
import kit

// The lottery's rules: three panels that grow in one after another.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 1040
        title: "活动规则"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            spacing: 18

            Repeater {
                model: [["Lottery/rule_1", "在棋盘上产出棋子，有机会掉落音符，点击音符获得代币"], ["Lottery/rule_2", "每消耗1枚代币刮开1格，获得格子里的奖励"], ["Lottery/rule_3", "刮出大奖后自动换一张新卡，奖励更丰厚"]]

                Card {
                    id: rule

                    required property var modelData

                    objectName: "step"
                    width: 580
                    height: 270

                    Picture {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 220
                        height: 220
                        key: rule.modelData[0]
                    }
                    Label {
                        x: 252
                        anchors.verticalCenter: parent.verticalCenter
                        width: 310
                        text: rule.modelData[1]
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
