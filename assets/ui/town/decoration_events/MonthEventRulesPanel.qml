import QtQuick
import kit

// The monthly decoration event's instructions over its page: points from orders, decorations bought with them, and
// the gifts for collecting.
RulesPanel {
    closeName: "eventInstructionCloseBtn"
    title: "活动说明"

    RulesStep {
        objectName: "step1"
        row: 0
        key: "Icon/task"
        text: "完成订单，获得装扮积分。周六18点到20点积分翻倍！"
    }
    RulesArrow {
        objectName: "arrow1"
        row: 0
    }
    RulesStep {
        objectName: "step2"
        row: 1
        key: "MonthEvent/1/0_1"
        text: "用积分兑换装饰，把它们摆在小镇里"
    }
    RulesArrow {
        objectName: "arrow2"
        row: 1
    }
    RulesStep {
        objectName: "step3"
        row: 2
        key: "Piece/3800"
        text: "集齐3件、6件和全部装饰，还有额外奖励"
    }
}
