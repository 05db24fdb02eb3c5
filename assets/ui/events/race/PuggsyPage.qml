import QtQuick
import engine
import kit

// The race's map: the islands of the twelve gates in pairs up a tall sea that scrolls to the pair raced now, the
// boat's marker by the island it passed last, the sailing boat of a passage, and the extra shop over a dark mask.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Rectangle {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1340
        radius: 40
        color: Theme.frame
        border.color: Theme.frameDark
        border.width: 6

        Rectangle {
            id: sea

            anchors.fill: parent
            anchors.margins: 16
            anchors.topMargin: 110
            anchors.bottomMargin: 140
            radius: 30
            clip: true
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#6fcff7"
                }
                GradientStop {
                    position: 1
                    color: "#3aa5e8"
                }
            }

            // The whole sea, its top at the view's top while it stands at 0; it moves up to show the lower pairs.
            Item {
                objectName: "tran_islandContent"

                property point anchorPoint: Qt.point(0.5, 1)

                x: (sea.width - width) / 2
                width: 670
                height: 3320
                transformOrigin: Item.Top

                Picture {
                    anchors.fill: parent
                    key: "Race/map_sea"
                }

                // Each island is built into its place the first time the map's view comes near it: most openings
                // show two or three of the twelve.
                Item {
                    objectName: "island0"

                    property string caption: "第1岛"
                    property real tipX: 150

                    visible: false
                    x: 70
                    y: 2900
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island1"

                    property string caption: "第2岛"
                    property real tipX: -20

                    visible: false
                    x: 360
                    y: 2644
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island2"

                    property string caption: "第3岛"
                    property real tipX: 150

                    visible: false
                    x: 70
                    y: 2388
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island3"

                    property string caption: "第4岛"
                    property real tipX: -20

                    visible: false
                    x: 360
                    y: 2132
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island4"

                    property string caption: "第5岛"
                    property real tipX: 150

                    visible: false
                    x: 70
                    y: 1876
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island5"

                    property string caption: "第6岛"
                    property real tipX: -20

                    visible: false
                    x: 360
                    y: 1620
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island6"

                    property string caption: "第7岛"
                    property real tipX: 150

                    visible: false
                    x: 70
                    y: 1364
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island7"

                    property string caption: "第8岛"
                    property real tipX: -20

                    visible: false
                    x: 360
                    y: 1108
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island8"

                    property string caption: "第9岛"
                    property real tipX: 150

                    visible: false
                    x: 70
                    y: 852
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island9"

                    property string caption: "第10岛"
                    property real tipX: -20

                    visible: false
                    x: 360
                    y: 596
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island10"

                    property string caption: "第11岛"
                    property real tipX: 150

                    visible: false
                    x: 70
                    y: 340
                    width: 240
                    height: 240
                }
                Item {
                    objectName: "island11"

                    property string caption: "第12岛"
                    property real tipX: -20

                    visible: false
                    x: 360
                    y: 84
                    width: 240
                    height: 240
                }
                Picture {
                    objectName: "go_firstTip"
                    x: 430
                    y: 3130
                    width: 110
                    height: 110
                    key: "Race/marker"
                }
                Skeleton {
                    objectName: "spine_boat"
                    visible: false
                    x: 430
                    y: 3130
                    width: 120
                    height: 120
                    skeleton: "RaceSailBoat"
                }
            }
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            text: "航海地图"
        }
        CountdownChip {
            objectName: "tmp_timer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            text: "1日1时"
        }
        CloseButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.closeSize / 4
            anchors.topMargin: -Theme.closeSize / 4
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            spacing: 16

            GlossButton {
                objectName: "btn_extraShop"
                width: 200
                height: 92
                text: "补给"
            }
            GlossButton {
                objectName: "btn_joinMap"
                width: 200
                height: 92
                tone: "blue"
                text: "赛况"
            }
            GlossButton {
                objectName: "btn_collect"
                width: 200
                height: 92
                tone: "orange"
                text: "去合成"
            }
        }
    }
    TouchBlocker {
        objectName: "img_mask"
        visible: false
        anchors.fill: parent

        Rectangle {
            objectName: "shade"
            anchors.fill: parent
            color: "black"
            opacity: 0.7
        }
    }
    // The extra shop is built into this the first time it opens.
    Item {
        objectName: "go_extraPage"
        visible: false
        anchors.centerIn: parent
        width: 660
        height: 880
    }
}
