import QtQuick
import kit

// The burger stand's rules over its window: where the burgers come from, what their points fill and what they buy.
RulesPanel {
    title: "美食节规则"
    closeName: "hamburgRulesCloseBtn"
    rows: 3

    RulesStep {
        row: 0
        key: "Hamburger/rule_1"
        text: "在棋盘上消耗体力生产时，有机会获得汉堡"
    }
    RulesStep {
        row: 1
        key: "Hamburger/rule_2"
        text: "点击汉堡获得积分，积分装满礼物泡泡还能领取棋子"
    }
    RulesStep {
        row: 2
        key: "Hamburger/rule_3"
        text: "用积分兑换每一阶段的奖励和小镇装饰，活动结束时剩余积分换成体力"
    }
}
