import QtQuick
import engine
import kit

// The piggy bank's patch at the board's right edge, under the customers: the pig on a cream tab, which the game slides
// in while gems fly into it. Its first part, the pig, is where they land.
Item {
    width: 220
    height: 112
    y: 560

    Skeleton {
        objectName: "piggyBankSpine"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 100
        skeleton: "PiggyBank"

        Picture {
            objectName: "bankArt"
            anchors.fill: parent
            key: "Offer/piggy_1"
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 40
        color: Theme.cream
        border.color: Theme.frame
        border.width: 5
        z: -1

        Caption {
            x: 108
            anchors.verticalCenter: parent.verticalCenter
            text: "存钱罐"
            fontSize: Theme.fontBody
        }
    }
}
