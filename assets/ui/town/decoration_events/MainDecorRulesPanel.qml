import QtQuick
import kit

// The calendar decoration event's rules over its window: points from orders, a step's decorations bought with them,
// and the rewards of the steps.
RulesPanel {
    closeName: "mainDecorRulesCloseBtn"
    title: "活动规则"

    RulesStep {
        objectName: "step1"
        row: 0
        key: "Icon/task"
        text: "完成订单获得装扮积分。周四、周六、周日的第一小时积分翻倍！"
    }
    RulesArrow {
        objectName: "arrow1"
        row: 0
    }
    RulesStep {
        objectName: "step2"
        row: 1
        key: "MonthEvent/3/0_3"
        text: "用积分兑换这一阶段的装饰，全部兑换后进入下一阶段"
    }
    RulesArrow {
        objectName: "arrow2"
        row: 1
    }
    RulesStep {
        objectName: "step3"
        row: 2
        key: "Piece/3601"
        text: "每个阶段都有奖励，完成最后一个阶段还有大奖"
    }
}
