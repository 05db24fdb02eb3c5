import QtQuick
import kit

// The fishing passport's rules: three steps, each with its picture.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 3 * Theme.rulesRow - Theme.rulesGap + Theme.ribbonHeight / 2 + 2 * Theme.padding + 2 * Theme.frameWidth + 8
        title: "通行证规则"

        RulesStep {
            row: 0
            key: "Fish/rule_2"
            text: "钓鱼获得积分，积分达到要求即可升级通行证"
        }
        RulesStep {
            row: 1
            key: "Fish/passport"
            text: "每级可领取免费奖励，解锁通行证后还可领取更多奖励"
        }
        RulesStep {
            row: 2
            key: "Fish/final"
            text: "达到最高等级后，可以领取最终大奖"
        }
    }
}
