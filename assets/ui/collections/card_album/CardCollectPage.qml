import QtQuick
import engine
import kit

// One group of the album: its nine cards, face up where owned, and the group's reward, which can be taken once all
// nine are.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        // Below the counters of the top bar, which the album keeps in sight.
        anchors.verticalCenterOffset: 70
        width: 690
        height: 1300
        title: "清晨码头（3/9）"

        Grid {
            objectName: "cardCollectItemPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            columns: 3
            spacing: 16
        }
        // What the full group pays.
        Row {
            id: prize

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 118
            spacing: 24

            RewardSlot {
                picture: "Piece/3601"
                amount: "x50"
            }
            RewardSlot {
                picture: "Piece/3602"
                amount: "x200"
            }
            RewardSlot {
                picture: "Piece/6300"
                amount: "x2"
            }
        }
        GlossButton {
            objectName: "cardCollectReceiveBtn"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: 300
            height: 100
            tone: "orange"
            text: "领取卡组奖励"
        }
    }
    Template {
        objectName: "cardItem"

        CardTile {
        }
    }
}
