import QtQuick
import engine
import kit

// The first night in Shell Bay, in three scenes: a shadow by grandma's old house, the search of the dark living room,
// and the next morning by the sea. Each scene waits for the player's tap.
Item {
    id: root

    anchors.fill: parent

    Item {
        objectName: "scene"
        anchors.fill: parent

        Picture {
            anchors.fill: parent
            key: "Opening/night"
        }
        Skeleton {
            objectName: "shadowSpine"
            x: 440
            y: 815
            width: 220
            height: 300
            skeleton: "OpeningShadow"
        }
        Skeleton {
            objectName: "miraSpine"
            x: 160
            y: 820
            width: 200
            height: 300
            skeleton: "OpeningMira"
        }
        // Moonlight: whoever stands outside is in the night's blue too.
        Rectangle {
            anchors.fill: parent
            color: "#3a0c1438"
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1180
            text: "夜里的贝壳湾，奶奶家门口好像有个影子……"
        }
        GlossButton {
            objectName: "step1Btn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1280
            width: 300
            height: 100
            tone: "orange"
            text: "上前看看"
        }
    }
    // The later scenes, each built into its place from its part below while the night's blue covers the one before.
    Item {
        objectName: "roomHolder"
        anchors.fill: parent
    }
    Item {
        objectName: "morningHolder"
        anchors.fill: parent
    }
    // The night's blue between the scenes, as between every story and the town.
    Rectangle {
        objectName: "loading"
        anchors.fill: parent
        color: "#0e1736"
    }
    TapArea {
        objectName: "closeBtn"
        width: 0
        height: 0
        visible: false
    }
    Template {
        objectName: "roomPart"

        Item {
            objectName: "scene"
            anchors.fill: parent
            visible: false

            Picture {
                anchors.fill: parent
                key: "Opening/room"
            }
            Skeleton {
                objectName: "curtainSpine"
                x: 80
                y: 326
                width: 220
                height: 420
                skeleton: "OpeningCurtain"
            }
            Skeleton {
                objectName: "quiltSpine"
                x: 320
                y: 716
                width: 330
                height: 110
                skeleton: "OpeningQuilt"
            }
            // Hidden behind the couch until the right look finds her.
            Skeleton {
                objectName: "elsieSpine"
                x: 212
                y: 700
                width: 200
                height: 300
                skeleton: "OpeningElsie"
            }
            Skeleton {
                objectName: "couchSpine"
                x: 250
                y: 900
                width: 360
                height: 220
                skeleton: "OpeningCouch"
            }
            Skeleton {
                objectName: "darioSpine"
                x: 40
                y: 860
                width: 200
                height: 300
                skeleton: "OpeningDario"
            }
            Skeleton {
                objectName: "doorSpine"
                x: 596
                y: 548
                width: 160
                height: 240
                skeleton: "OpeningMira"
            }
            // The lights are off: only the moon through the window shows the room.
            Rectangle {
                anchors.fill: parent
                color: "#70080c24"
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1200
                text: "屋里黑乎乎的，到底是谁躲在这里？"
            }
            GlossButton {
                objectName: "watchBtn"
                x: 375
                y: 560
                width: 180
                height: 80
                tone: "blue"
                text: "被子里"
            }
            GlossButton {
                objectName: "watchBtn"
                x: 110
                y: 560
                width: 180
                height: 80
                tone: "blue"
                text: "窗帘后"
            }
            GlossButton {
                objectName: "watchBtn"
                x: 340
                y: 1080
                width: 180
                height: 80
                tone: "blue"
                text: "沙发下"
            }
            Skeleton {
                objectName: "check"
                x: 405
                y: 440
                width: 128
                height: 128
                skeleton: "OpeningWrong"
            }
            Skeleton {
                objectName: "check"
                x: 130
                y: 460
                width: 128
                height: 128
                skeleton: "OpeningWrong"
            }
            Skeleton {
                objectName: "check"
                x: 450
                y: 940
                width: 128
                height: 128
                skeleton: "OpeningTick"
            }
        }
    }
    Template {
        objectName: "morningPart"

        Item {
            objectName: "scene"
            anchors.fill: parent
            visible: false

            Picture {
                anchors.fill: parent
                key: "Opening/morning"
            }
            Skeleton {
                objectName: "mira2Spine"
                x: 275
                y: 760
                width: 200
                height: 300
                skeleton: "OpeningMira"
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1150
                text: "原来是表妹艾希！天亮了，米拉决定留下来。"
            }
            GlossButton {
                objectName: "step3Btn"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1280
                width: 300
                height: 100
                tone: "green"
                text: "开始新生活"
            }
        }
    }
}
