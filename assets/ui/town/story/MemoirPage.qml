import QtQuick
import engine
import kit

// The memoir album: a tab for each chapter, a page of scenes with their pictures, a gem reward on each scene reached
// and one for the whole page, and the detail of a scene with its replay.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1180
        title: "回忆录"

        TabRow {
            x: 0
            y: 6

            Repeater {
                model: 3

                TabButton {
                    objectName: "chapterTab"
                    width: 205
                    text: "第一章"
                }
            }
        }
        Item {
            objectName: "nextPage"
            x: 0
            y: 100
            width: 620
            height: 800

            Label {
                objectName: "bigTitle"
                width: parent.width
                text: "初到贝壳湾"
                fontSize: 34
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "littleTitle"
                y: 48
                width: parent.width
                text: "第1天"
                fontSize: 26
                color: Theme.textSoft
                horizontalAlignment: Text.AlignHCenter
            }
            Grid {
                y: 100
                columns: 2
                spacing: 20

                Repeater {
                    model: 6

                    Item {
                        objectName: "item"
                        width: 300
                        height: 220

                        Rectangle {
                            anchors.fill: parent
                            radius: 24
                            color: Theme.well
                            border.color: Theme.wellEdge
                            border.width: 4
                        }
                        // Under a scene not reached yet; a scene's picture covers it.
                        Label {
                            objectName: "lock"
                            anchors.centerIn: parent
                            text: "🔒"
                            fontSize: 48
                        }
                        TapArea {
                            objectName: "mask"
                            anchors.fill: parent

                            Picture {
                                objectName: "picture"
                                anchors.centerIn: parent
                                width: 288
                                height: 192
                            }
                        }
                        GlossButton {
                            objectName: "rewardBtn"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: 140
                            height: 64
                            fontSize: 24
                            tone: "orange"
                            text: "<sprite=0>5"
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "previousPage"
            x: 0
            y: 100
            width: 620
            height: 800
            radius: 24
            color: Theme.cream
            visible: false
        }
        KitBar {
            objectName: "progress"
            x: 40
            y: 914
            width: 540
            text: "0/5"
        }
        GlossButton {
            objectName: "leftBtn"
            x: 0
            y: 980
            width: 120
            height: 80
            tone: "blue"
            text: "◀"
        }
        GlossButton {
            objectName: "allRewardBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 975
            width: 260
            height: 90
            tone: "orange"
            text: "<sprite=0>20"
        }
        GlossButton {
            objectName: "rightBtn"
            anchors.right: parent.right
            y: 980
            width: 120
            height: 80
            tone: "blue"
            text: "▶"
        }
    }
    // A scene's detail, built into this the first time one opens.
    Item {
        objectName: "memoirDetailPage"
        anchors.fill: parent
        visible: false
    }
}
