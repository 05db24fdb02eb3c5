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
            x: 420
            y: 640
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
    // The later scenes wait hidden until their turn.
    Item {
        objectName: "scene"
        anchors.fill: parent
        visible: false

        Picture {
            anchors.fill: parent
            key: "Opening/room"
        }
        // Night in the room: the lights are off.
        Rectangle {
            anchors.fill: parent
            color: "#59182040"
        }
        Skeleton {
            objectName: "curtainSpine"
            x: 80
            y: 380
            width: 220
            height: 420
            skeleton: "OpeningCurtain"
        }
        Skeleton {
            objectName: "quiltSpine"
            x: 400
            y: 520
            width: 320
            height: 200
            skeleton: "OpeningQuilt"
        }
        // Hidden behind the couch until the right look finds her.
        Skeleton {
            objectName: "elsieSpine"
            x: 262
            y: 700
            width: 200
            height: 300
            skeleton: "OpeningElsie"
        }
        Skeleton {
            objectName: "couchSpine"
            x: 300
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
            x: 580
            y: 260
            width: 160
            height: 240
            skeleton: "OpeningMira"
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1200
            text: "屋里黑乎乎的，到底是谁躲在这里？"
        }
        GlossButton {
            objectName: "watchBtn"
            x: 460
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
            x: 390
            y: 1080
            width: 180
            height: 80
            tone: "blue"
            text: "沙发下"
        }
        Skeleton {
            objectName: "check"
            x: 490
            y: 460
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
            x: 500
            y: 720
            width: 128
            height: 128
            skeleton: "OpeningTick"
        }
    }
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
    Rectangle {
        objectName: "loading"
        anchors.fill: parent
        color: "#000000"
    }
    TapArea {
        objectName: "closeBtn"
        width: 0
        height: 0
        visible: false
    }
}
