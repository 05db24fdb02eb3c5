import QtQuick
import engine
import kit

// A card enlarged over the album: it grows out of its tile. A card not yet owned turns over to show its face behind
// a lock. A tap anywhere puts it away once it has arrived.
Item {
    anchors.fill: parent

    Backdrop {
    }
    // The whole screen puts the card away, once it has arrived.
    TapArea {
        objectName: "closeBtn"
        anchors.fill: parent
        CardFace {
            objectName: "cardFace"
            frameName: "cardFront"
            backName: "cardBack"
            iconName: "cardIcon"
            nameName: "cardName"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -260

            Picture {
                objectName: "cardLock"
                visible: false
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -14
                width: 80
                height: 80
                key: "Icon/lock"
            }
        }
        // The gift of a card to a friend; kept for when gifts can be made.
        Item {
            objectName: "cardPresentBtn"
            visible: false
            Label {
                objectName: "cardPresentCount"
                text: "0"
            }
        }
        Caption {
            objectName: "continueTip"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 300
            text: "点击任意处继续"
            fontSize: Theme.fontCaption
        }
    }
}
