import QtQuick
import engine
import kit

// The day after a season: the luxury line of every step reached, in one offer, the currencies first.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        // As tall as the rows of rewards shown need, with the button under them.
        height: rewards.y + rewards.height + 270
        title: "最后的机会"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 600
            height: 220
            key: "Season/final_choice"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            width: parent.width - 60
            text: "赛季已结束，解锁豪华通行证即可一次领取以下全部奖励！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Grid {
            id: rewards

            objectName: "seasonFinalChoicePanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 320
            columns: 4
            spacing: 14

            Repeater {
                model: 8

                Rectangle {
                    width: 130
                    height: 150
                    radius: Theme.radius
                    color: "#f3dcff"
                    border.color: Theme.cardLip
                    border.width: 3

                    Picture {
                        objectName: "icon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        width: 92
                        height: 92
                        key: "Piece/3601"
                    }
                    Caption {
                        objectName: "count"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        text: "x10"
                        fontSize: Theme.fontSmall
                    }
                }
            }
        }
        GlossButton {
            objectName: "seasonFinalChoicePayBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 300
            height: 104
            text: "￥68 全部领取"
        }
    }
}
