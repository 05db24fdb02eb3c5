import QtQuick
import kit

// The chest ladder's rules over its page: a key a chest, the cat that may hide in one, and when the pot is paid.
RulesPanel {
    closeName: "chestActivityRulesCloseBtn"

    RulesStep {
        row: 0
        key: "ChestLadder/rule_1"
        text: "每把钥匙打开一个宝箱，奖励放进本局奖池，然后登上下一层"
    }
    RulesStep {
        row: 1
        key: "ChestLadder/rule_2"
        text: "宝箱里也许藏着猫咪：用钻石赎回奖池，或者忍痛放弃"
    }
    RulesStep {
        row: 2
        key: "ChestLadder/rule_3"
        text: "随时可以收下奖池；打开第30个宝箱时奖池自动发放"
    }
}
