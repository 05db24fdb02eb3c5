import QtQuick
import engine
import kit

// Bingo's rules: hand in the pieces asked for, complete lines, fill the card.
Item {
    anchors.fill: parent

    // The three steps, played in turn as the rules open.
    Item {
        objectName: "bingoRulesSteps"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 680
        height: 1100

        TapArea {
            anchors.fill: parent

            Card {
                anchors.fill: parent
            }
        }
        Card {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -255
            anchors.verticalCenterOffset: -316
            width: 160
            height: 260

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 120
                height: 120
                key: "Bingo/rule_1"
            }
            Label {
                x: 10
                y: 136
                width: 140
                text: "交出要的棋子，领取金币"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -170
            width: 64
            height: 64
            key: "Icon/arrow"
            rotation: -45
            visible: false
        }
        Card {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 255
            anchors.verticalCenterOffset: 0
            width: 160
            height: 260

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 120
                height: 120
                key: "Bingo/rule_2"
            }
            Label {
                x: 10
                y: 136
                width: 140
                text: "连成一线，得到宝箱"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 150
            width: 64
            height: 64
            key: "Icon/arrow"
            rotation: 45
            visible: false
        }
        Card {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 380
            width: 520
            height: 190

            Picture {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 170
                height: 170
                key: "Bingo/rule_3"
            }
            Label {
                x: 196
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                text: "填满整张卡，得到高级宝箱；最后一张装点小镇"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
    }
    GlossButton {
        objectName: "bingoRulesCloseBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 88
        tone: "blue"
        text: "知道了"
    }
}
