import QtQuick
import engine
import kit

// The chooser of the profile: a preview of the avatar in its frame, tabs for frames and avatars, their lists, and
// beneath them whether the chosen one is in use, still to be won, or can be used.
WindowFrame {
    id: root

    width: 660
    height: 1080
    title: "更换形象"
    closeName: "btn_close"

    Item {
        objectName: "preview"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180

        Rectangle {
            anchors.centerIn: parent
            width: 150
            height: 150
            radius: width / 2
            color: Theme.disc
        }
        Picture {
            objectName: "img_avatar"
            anchors.centerIn: parent
            width: 130
            height: 130
            key: "Icon/avatar"
        }
        Picture {
            objectName: "img_avatarFrame"
            anchors.centerIn: parent
            width: 180
            height: 180
        }
    }
    TabRow {
        y: 196
        anchors.horizontalCenter: parent.horizontalCenter

        TabButton {
            objectName: "frameTab"
            checked: true
            text: "头像框"
        }
        TabButton {
            objectName: "avatarTab"
            text: "头像"
        }
    }
    KitList {
        objectName: "go_avatarFrame"
        listName: "toggleGroup_frameContent"
        anchors.left: parent.left
        anchors.right: parent.right
        y: 296
        height: 450
        columns: 4
    }
    KitList {
        objectName: "go_avatar"
        listName: "toggleGroup_avatarContent"
        visible: false
        anchors.left: parent.left
        anchors.right: parent.right
        y: 296
        height: 450
        columns: 4
    }
    Template {
        objectName: "frameEntryTemplate"

        TapArea {
            objectName: "frameEntry"
            width: 124
            height: 124
            checkable: true
            // The entries of a list exclude each other.
            group: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: parent.checked ? Theme.cardBlueFace : Theme.cardFace
                border.color: parent.checked ? Theme.blue.face : Theme.cardEdge
                border.width: 4
            }
            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 104
                height: 104
            }
            Picture {
                objectName: "locked"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 44
                height: 44
                key: "Icon/lock"
            }
            Picture {
                objectName: "check"
                anchors.right: parent.right
                anchors.top: parent.top
                width: 40
                height: 40
                key: "Icon/check"
            }
        }
    }
    Template {
        objectName: "avatarEntryTemplate"

        TapArea {
            objectName: "avatarEntry"
            width: 124
            height: 124
            checkable: true
            group: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: parent.checked ? Theme.cardBlueFace : Theme.cardFace
                border.color: parent.checked ? Theme.blue.face : Theme.cardEdge
                border.width: 4
            }
            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 100
                height: 100
            }
            Picture {
                objectName: "select"
                anchors.right: parent.right
                anchors.top: parent.top
                width: 40
                height: 40
                key: "Icon/check"
            }
            TapArea {
                objectName: "btn_refresh"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: 64
                height: 64

                Picture {
                    anchors.centerIn: parent
                    width: 44
                    height: 44
                    key: "Icon/refresh"
                }
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 8

        Label {
            objectName: "tmp_unlockTip"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "参加限时活动获得"
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 100

            Caption {
                objectName: "go_ownTip"
                anchors.centerIn: parent
                text: "使用中"
                fontSize: Theme.fontHeading
                outline: Theme.green.ink
            }
            Caption {
                objectName: "go_unlock"
                anchors.centerIn: parent
                text: "未获得"
                fontSize: Theme.fontHeading
                outline: Theme.grey.ink
            }
            GlossButton {
                objectName: "btn_use"
                anchors.fill: parent
                text: "使用"
            }
        }
    }
}
