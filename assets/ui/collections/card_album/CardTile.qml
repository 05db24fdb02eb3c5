import QtQuick
import engine
import kit

// One tile of the card album, for a group or for a card. The game shows the parts of the mode it draws: a group's
// picture, bar and reward mark, or a card's face or back, its copies and its waiting reward.
Item {
    id: tile

    width: 186
    height: 250

    // The edge of a second card behind the face: the card is held more than once.
    Rectangle {
        objectName: "cardFrontRepeat"
        visible: false
        x: 12
        y: 8
        width: parent.width - 8
        height: parent.height - 8
        radius: 16
        color: "#f3d7a6"
        border.color: "#d9a85a"
        border.width: 3
        rotation: 4
    }
    TapArea {
        objectName: "cardFront"
        anchors.fill: parent

        Picture {
            objectName: "frame"
            anchors.fill: parent
            // The frame and the picture are the tile's card's or group's, set as it is filled: none is drawn before.
        }
        Picture {
            objectName: "cardBack"
            visible: false
            anchors.centerIn: parent
            width: 150
            height: 200
            key: "Card/back_0"
        }
        Picture {
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 150
            height: 150
        }
        Label {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 168
            width: parent.width - 16
            text: "清晨码头"
            fontSize: Theme.fontSmall
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        // A group's bar, built when the tile first shows a group.
        Item {
            objectName: "progressHolder"
            anchors.fill: parent
        }
    }
    // The group's own reward, until it is taken.
    Picture {
        objectName: "totalReward"
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -6
        width: 54
        height: 54
        key: "Icon/gift"
    }
    Picture {
        objectName: "totalRewardCheck"
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -6
        width: 54
        height: 54
        key: "Icon/check"
    }
    // The badge of the season's own groups, built when the tile first shows one.
    Item {
        objectName: "seasonTipHolder"
        anchors.fill: parent
    }
    // The copies held, on the tile's top left, clear of the waiting reward: built when the tile first shows a card
    // held more than once.
    Item {
        objectName: "numHolder"
        anchors.fill: parent
    }
    // The first copy's reward, waiting for a tap: built when the tile first shows one.
    Item {
        objectName: "rewardHolder"
        anchors.fill: parent
    }
    Picture {
        objectName: "newTip"
        visible: false
        x: parent.width - 52
        y: -10
        width: 60
        height: 60
        key: "Icon/new"
    }
    Template {
        objectName: "progressPart"

        KitBar {
            objectName: "progress"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width - 28
            height: 34
            value: 0.33
            tone: "orange"

            Label {
                objectName: "progressTxt"
                anchors.centerIn: parent
                text: "3/9"
                fontSize: Theme.fontMin
                bold: true
                color: Theme.white
                outline: Theme.orange.ink
            }
        }
    }
    Template {
        objectName: "seasonTipPart"

        Rectangle {
            objectName: "seasonTip"
            x: -6
            y: -6
            width: 74
            height: 36
            radius: 14
            color: Theme.blue.face
            border.color: Theme.white
            border.width: 2

            Label {
                anchors.centerIn: parent
                text: "本期"
                fontSize: Theme.fontMin
                bold: true
                color: Theme.white
                outline: Theme.blue.ink
            }
        }
    }
    Template {
        objectName: "numPart"

        Rectangle {
            objectName: "num"
            x: -6
            y: -6
            width: 56
            height: 40
            radius: 20
            color: Theme.red.face
            border.color: Theme.white
            border.width: 3

            Label {
                objectName: "numTxt"
                anchors.centerIn: parent
                text: "2"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.white
                outline: Theme.red.ink
            }
        }
    }
    Template {
        objectName: "rewardPart"

        Rectangle {
            objectName: "reward"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -8
            width: 110
            height: 42
            radius: 21
            color: Theme.green.face
            border.color: Theme.white
            border.width: 3

            Row {
                anchors.centerIn: parent
                spacing: 2

                Picture {
                    width: 32
                    height: 32
                    key: "Icon/energy"
                }
                Label {
                    objectName: "rewardTxt"
                    text: "x5"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.white
                    outline: Theme.green.ink
                }
            }
        }
    }
}
