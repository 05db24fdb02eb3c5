import QtQuick
import engine
import kit

// The bake's rules over its page: materials from the board, two alike baked into a better one, and the pastries
// tapped for their rewards.
RulesPanel {
    title: "烘焙规则"
    closeName: "btn_closeRule"

    RulesStep {
        objectName: "rule1"
        row: 0
        key: "Bake/oven"
        text: "在主棋盘上花体力生产，有机会得到烘焙材料"
    }
    RulesArrow {
        objectName: "rule2"
        row: 0
    }
    RulesStep {
        objectName: "rule3"
        row: 1
        key: "Bake/piece4"
        text: "把材料放上烤盘，相同的两个合成更好的一个"
    }
    RulesArrow {
        objectName: "rule4"
        row: 1
    }
    RulesStep {
        objectName: "rule5"
        row: 2
        key: "Icon/coin"
        text: "点击烤好的糕点，收下金币、钻石和体力"
    }
}
