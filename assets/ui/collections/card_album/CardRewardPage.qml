import QtQuick
import engine
import kit

// A card box opened on the board: the box drops in and waits for its tap, bursts open in a glow tinted by the card's
// rarity, and the card rises out of it and turns face up. The page can be left only once the card shows.
Item {
    anchors.fill: parent

    Backdrop {
    }
    // The whole screen puts the page away, once the card is face up.
    TapArea {
        objectName: "closeBtn"
        anchors.fill: parent

        Skeleton {
            objectName: "highLight"
            visible: false
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -330
            width: 620
            height: 620
            skeleton: "CardGlow"
        }
        Skeleton {
            objectName: "spine"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 120
            width: 340
            height: 340
            skeleton: "CardBox"
        }
        Item {
            objectName: "cardRewardPanel"
            anchors.centerIn: parent
            width: 300
            height: 400

            CardFace {
                objectName: "cardFace"
                frameName: "cardFront"
                backName: "cardBack"
                iconName: "cardIcon"
                nameName: "cardTitle"
                anchors.centerIn: parent

                Picture {
                    objectName: "cardRewardNewTip"
                    visible: false
                    x: parent.width - 60
                    y: -20
                    width: 84
                    height: 84
                    key: "Icon/new"
                }
            }
        }
        Caption {
            objectName: "cardRewardOpenTip"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 460
            text: "点击打开卡牌礼盒"
            fontSize: Theme.fontCaption
        }
        Caption {
            objectName: "cardRewardTip"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 300
            text: "点击任意处关闭"
            fontSize: Theme.fontCaption
        }
    }
    GlossButton {
        objectName: "cardRewardOpenBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 330
        width: 300
        height: 104
        tone: "orange"
        text: "打开"
    }
}
