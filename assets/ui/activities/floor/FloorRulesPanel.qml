import QtQuick
import kit

// The tower's rules over its page: where the cat toys come from, what they climb and what each floor pays.
RulesPanel {
    title: "高塔规则"
    closeName: "floorRulesCloseBtn"
    rows: 3

    RulesStep {
        row: 0
        key: "Floor/rule_1"
        text: "在棋盘上消耗体力生产时，有机会获得猫玩具"
    }
    RulesStep {
        row: 1
        key: "Floor/rule_2"
        text: "点击猫玩具获得积分，积分攒够就能登上新的一层"
    }
    RulesStep {
        row: 2
        key: "Floor/rule_3"
        text: "每层都有免费奖励，购买礼包还能领取更多奖励"
    }
}
