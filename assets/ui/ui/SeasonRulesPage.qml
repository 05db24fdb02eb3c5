import QtQuick
import kit

// The season pass's rules: three steps that appear one after another, with arrows between them.
RulesPanel {
    title: "赛季规则"

    RulesStep {
        objectName: "top"
        row: 0
        key: "Icon/task"
        text: "完成订单和任务，赚取赛季积分"
    }
    RulesArrow {
        objectName: "arrow1"
        row: 0
    }
    RulesStep {
        objectName: "mid"
        row: 1
        key: "Icon/season"
        text: "积分攒满一级，解锁这一级的奖励"
    }
    RulesArrow {
        objectName: "arrow2"
        row: 1
    }
    RulesStep {
        objectName: "bottom"
        row: 2
        key: "Icon/gift"
        text: "购买通行证，每一级多领一份奖励"
    }
}
