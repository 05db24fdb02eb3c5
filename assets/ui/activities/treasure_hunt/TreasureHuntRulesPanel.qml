import QtQuick
import kit

// The hunt's rules over its window: finds from the board, two alike merged into one, and the jar dug open.
RulesPanel {
    title: "寻宝规则"
    closeName: "treasureHuntRulesCloseBtn"

    RulesStep {
        row: 0
        key: "TreasureHunt/rule_1"
        text: "在棋盘上生产时，偶尔会寻到宝物，放进寻宝的气泡里"
    }
    RulesArrow {
        row: 0
    }
    RulesStep {
        row: 1
        key: "TreasureHunt/rule_2"
        text: "点气泡放下宝物；两件相同的宝物合成更高一级"
    }
    RulesArrow {
        row: 1
    }
    RulesStep {
        row: 2
        key: "TreasureHunt/rule_3"
        text: "合出藏宝罐，点它挖出金币、钻石和体力"
    }
}
