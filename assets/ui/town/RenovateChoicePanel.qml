import QtQuick
import engine
import kit

// The renovation choice at the foot of the town: three looks of a story spot, or the decorations of a slot, and the
// confirm button. It slides up when a build offers a choice and down when it is confirmed.
Item {
    id: root

    property point anchorPoint: Qt.point(0.5, 0)

    width: 720
    height: 330

    Card {
        anchors.fill: parent
    }
    Row {
        objectName: "renovateNormalPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: 24

        Repeater {
            model: 3

            TapArea {
                id: choice

                required property int index

                objectName: "choice" + choice.index
                width: 190
                height: 170
                checkable: true

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: parent.checked ? "#ffd36b" : "#fff3d9"
                    border.color: parent.checked ? "#f5a94a" : "#e8cfa0"
                    border.width: 5
                }
                Picture {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                }
                Picture {
                    objectName: "checkMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 48
                    height: 48
                    visible: parent.checked
                    key: "Town/check"
                }
            }
        }
    }
    Row {
        objectName: "renovateEventPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: 12
        visible: false

        Repeater {
            model: 6

            TapArea {
                id: decoration

                required property int index

                objectName: "decoration" + decoration.index
                width: 104
                height: 150
                checkable: true

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: parent.checked ? "#ffd36b" : "#fff3d9"
                    border.color: parent.checked ? "#f5a94a" : "#e8cfa0"
                    border.width: 4
                }
                Picture {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                }
                Picture {
                    objectName: "checkMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 40
                    height: 40
                    visible: parent.checked
                    key: "Town/check"
                }
            }
        }
    }
    // Where the confirm button comes, until a look has been picked: what the choice is for.
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: confirm.verticalCenter
        visible: !confirm.visible
        text: "挑一种喜欢的样子，点一下就能先看看"
        fontSize: Theme.fontBody
        color: Theme.textSoft
    }
    GlossButton {
        id: confirm

        objectName: "renovateConfirmBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: "确定"
        visible: false
    }
}
