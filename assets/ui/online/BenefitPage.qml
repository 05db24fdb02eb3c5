import QtQuick
import engine
import kit

// The benefit hub: the standing offers side by side, each opening its own page, and a thank-you for following us.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1260
        title: "福利中心"

        Column {
            anchors.fill: parent
            spacing: 14

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Picture {
                    width: 120
                    height: 120
                    key: "Offer/benefit"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "贝壳湾的每日好礼\n<color=#E8577F>超值福利</color>等你来拿"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
            }
            BenefitEntry {
                picture: "Offer/vip"
                accent: "#ffe9a8"
                name: "VIP特权"
                line: "每天6张广告卡，体力上限提升"
                buttonName: "vipBtn"
            }
            BenefitEntry {
                picture: "Offer/benefit_sweet"
                accent: "#ffe0f0"
                name: "甜蜜礼包"
                line: "大把体力，加送钻石"
                buttonName: "sweetBtn"
            }
            BenefitEntry {
                objectName: "levelPanel"
                picture: "Offer/benefit_level"
                accent: "#e6dcff"
                name: "等级礼包"
                line: "升级解锁专属好礼"
                buttonName: "levelBtn"
            }
            BenefitEntry {
                picture: "Offer/treasure"
                accent: "#ffe1b0"
                name: "宝藏礼包"
                line: "每日特惠，低至3折"
                buttonName: "treasureBtn"
                tone: "green"
            }
            BenefitEntry {
                picture: "Offer/thanks"
                accent: "#d4efff"
                name: "关注有礼"
                line: "关注主页，领取<sprite=2>88"
                buttonName: "thanksBtn"
                buttonText: "前往"
                tone: "orange"

                RedDot {
                }
            }
        }
    }
}
