import QtQuick
import engine
import kit

// A resident's room in the community window: the resident and their line, the favour bar, the steps of favour with
// what each pays, and the gifts to give. Built into its page the first time a room opens.
Item {
    anchors.fill: parent

    TouchBlocker {
        anchors.fill: parent
        color: "#f7e6c4"
    }
    // The room: papered wall, a window on the sea, a wooden floor.
    Rectangle {
        width: parent.width
        height: 820

        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#fde2d2"
            }
            GradientStop {
                position: 1
                color: "#f9f1d8"
            }
        }
    }
    Picture {
        x: 430
        y: 190
        width: 260
        height: 220
        key: "Community/window"
    }
    Rectangle {
        y: 700
        width: parent.width
        height: 800

        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#d9a46a"
            }
            GradientStop {
                position: 1
                color: "#b98352"
            }
        }
    }
    Picture {
        x: 40
        y: 560
        width: 200
        height: 200
        key: "Community/plant"
    }
    Skeleton {
        objectName: "npc"
        x: 200
        y: 300
        width: 300
        height: 450
    }
    // The resident's line.
    Rectangle {
        x: 24
        y: 150
        width: 400
        height: 104
        radius: Theme.radius
        color: Theme.white
        border.color: Theme.creamEdge
        border.width: 3

        Label {
            objectName: "communityGiftDialog"
            anchors.fill: parent
            anchors.margins: 14
            text: ""
            fontSize: Theme.fontBody
            color: Theme.text
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    Ribbon {
        objectName: "communityProgressName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        text: ""
    }
    TapArea {
        objectName: "communityProgressCloseBtn"
        x: 24
        y: 44
        width: 96
        height: 96

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.orange.lip
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 6
            radius: width / 2
            color: Theme.orange.face
            border.color: Theme.white
            border.width: 4
        }
        Picture {
            anchors.centerIn: parent
            width: 56
            height: 56
            key: "Icon/back"
        }
    }
    GlossButton {
        objectName: "communityProgressDetailBtn"
        x: parent.width - width - 24
        y: 48
        width: 96
        height: 88
        tone: "blue"

        Picture {
            anchors.centerIn: parent
            width: 56
            height: 56
            key: "Icon/info"
        }
    }
    GlossButton {
        objectName: "communityProgressGiftBtn"
        x: 480
        y: 470
        width: 230
        height: 110
        tone: "orange"
        visible: false

        Picture {
            x: 10
            y: 10
            width: 80
            height: 80
            key: "Icon/energy"
        }
        Caption {
            x: 92
            y: 30
            text: "收下"
            fontSize: Theme.fontButton
        }
    }

    Card {
        x: 20
        y: 760
        width: 710
        height: 730

        // The favour: the heart with the level, the bar of levels and the bar to the next one.
        Skeleton {
            objectName: "communityProgressHeart"
            x: 10
            y: 8
            width: 110
            height: 110
            skeleton: "CommunityHeart"
        }
        Caption {
            objectName: "communityProgressLevelTxt"
            x: 10
            y: 38
            width: 110
            horizontalAlignment: Text.AlignHCenter
            text: "0"
            fontSize: Theme.fontHeading
        }
        Label {
            x: 134
            y: 10
            text: "好感度"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
        KitBar {
            objectName: "communityProgressLevel"
            x: 250
            y: 18
            width: 430
            height: 26
            tone: "orange"
        }
        KitBar {
            objectName: "communityProgress"
            x: 134
            y: 62
            width: 546
            tone: "red"
        }
        Caption {
            objectName: "communityProgressTxt"
            x: 134
            y: 64
            width: 546
            horizontalAlignment: Text.AlignHCenter
            text: "0/0"
            fontSize: Theme.fontSmall
        }
        ScrollList {
            objectName: "communityProgressScroll"
            x: 10
            y: 124
            width: 670
            height: 300
            spacing: 10

            // Above the steps, so that the first lies clear of the list's edge.
            Item {
                width: 10
                height: 4
            }
        }
        // The gifts to give.
        Label {
            objectName: "giftsInfoTxt"
            x: 14
            y: 432
            width: 650
            text: "选一份礼物送给居民吧。"
            fontSize: Theme.fontSmall
            color: Theme.textSoft
            wrapMode: Text.Wrap
        }
        Row {
            x: 10
            y: 484
            spacing: 4

            Repeater {
                model: [["Piece/5200", "路边摘的小雏菊"], ["Piece/5201", "一盒巧克力"], ["Piece/5202", "一本精装书"], ["Piece/5203", "一束鲜花"], ["Piece/5204", "一只小熊玩偶"], ["Piece/5205", "一把小提琴"]]

                TapArea {
                    id: gift

                    required property var modelData
                    property string info: gift.modelData[1]

                    objectName: "gifts"
                    width: 106
                    height: 140
                    checkable: true
                    group: gift.parent

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        color: gift.checked ? "#fff0c0" : Theme.cardFace
                        border.color: gift.checked ? Theme.orange.face : Theme.cardEdge
                        border.width: 3
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 90
                        height: 90
                        key: gift.modelData[0]
                    }
                    Label {
                        objectName: "count"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 98
                        text: "0"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                    Picture {
                        objectName: "selected"
                        x: parent.width - 40
                        y: -8
                        width: 48
                        height: 48
                        key: "Town/check"
                        visible: gift.checked
                    }
                }
            }
        }
        GlossButton {
            objectName: "communityPresentBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 634
            width: 300
            height: 76
            text: "赠送"
            visible: false
        }
    }
    // The room in which a scene of this resident plays.
    Item {
        objectName: "communityRoomDialogue"
        anchors.fill: parent
        visible: false

        TouchBlocker {
            anchors.fill: parent
            color: "#f9f1d8"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            width: 700
            height: 560
            key: "Community/room"
        }
    }
}
