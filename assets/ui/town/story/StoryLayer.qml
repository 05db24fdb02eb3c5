import QtQuick
import engine
import kit

// Everything a plot shows over the main screen: the black mask that covers the changes of scene, the new day's
// banner, and the dialogue page with its bubbles.
Item {
    id: root

    anchors.fill: parent

    // The people's lines, one bubble a tap, the newest at the bottom.
    Item {
        objectName: "dialoguePage"
        anchors.fill: parent

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 620
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#00201208"
                }
                GradientStop {
                    position: 0.35
                    color: "#aa201208"
                }
            }
        }
        ScrollList {
            objectName: "dialogueScroll"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 150
            // Two whole bubbles and the gap between them: an older line scrolls out whole, not as a sliver at the top.
            height: 2 * 190 + 18
            spacing: 18
            interactive: false

            Picture {
                objectName: "picture"
                x: 125
                width: 500
                height: 333
                visible: false
            }
        }
        // Over the bubbles, so that a tap on a line turns it as well as a tap beside it; the buttons stay above.
        TapArea {
            objectName: "nextBtn"
            anchors.fill: parent
        }
        Template {
            objectName: "dialogBubble"

            Item {
                id: bubble

                property bool mirrored: false

                objectName: "bubble"
                width: 750
                height: 190

                Item {
                    anchors.fill: parent
                    transform: Scale {
                        origin.x: 375
                        xScale: bubble.mirrored ? -1 : 1
                    }

                    Picture {
                        objectName: "headBox"
                        x: 24
                        y: 20
                        width: 150
                        height: 150
                        key: "Story/headBox"

                        Picture {
                            objectName: "head"
                            anchors.centerIn: parent
                            width: 140
                            height: 140
                            key: "Portrait/Mira"
                            transform: Scale {
                                origin.x: 70
                                xScale: bubble.mirrored ? -1 : 1
                            }
                        }
                    }
                    Picture {
                        objectName: "dialogBox"
                        x: 190
                        y: 36
                        width: 536
                        height: 150
                        key: "Story/bubble"
                        opacity: 0.35
                    }
                    Rectangle {
                        x: 196
                        y: 42
                        width: 524
                        height: 138
                        radius: 36
                        color: Theme.cream
                    }
                    Picture {
                        objectName: "nameBox"
                        x: 200
                        y: 10
                        width: 200
                        height: 56
                        key: "Story/nameBox"
                    }
                }
                Label {
                    objectName: "nameText"
                    x: bubble.mirrored ? 350 : 200
                    y: 10
                    width: 200
                    height: 56
                    fontSize: 28
                    bold: true
                    color: Theme.white
                    outline: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "米拉"
                }
                Item {
                    objectName: "dialogTalk"
                    x: bubble.mirrored ? 50 : 210
                    y: 62
                    width: 480
                    height: 110

                    Label {
                        objectName: "dialogTalkText"
                        anchors.fill: parent
                        fontSize: 28
                        color: Theme.text
                        wrapMode: Text.Wrap
                        balanced: true
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Item {
                    objectName: "dialogThink"
                    x: bubble.mirrored ? 50 : 210
                    y: 62
                    width: 480
                    height: 110
                    visible: false

                    Label {
                        objectName: "dialogThinkText"
                        anchors.fill: parent
                        fontSize: 28
                        color: Theme.textSoft
                        wrapMode: Text.Wrap
                        balanced: true
                        verticalAlignment: Text.AlignVCenter
                    }
                    Label {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        text: "……"
                        fontSize: 24
                        color: Theme.textSoft
                    }
                }
            }
        }
        GlossButton {
            objectName: "skipBtn"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 40
            anchors.topMargin: 120
            width: 170
            height: 80
            tone: "blue"
            text: "跳过"
        }
        GlossButton {
            objectName: "continueBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: 280
            height: 96
            tone: "green"
            text: "继续"
        }
    }
    // The cover between a story and the town is the night's deep blue, not black: while it hides the camera's jump and
    // the settling of the task, a slow frame may show it whole, and a black screen reads as the game going out.
    TouchBlocker {
        objectName: "storyMask"
        anchors.fill: parent
        color: "#0e1736"
    }
    // The new day's banner shows over the mask that hides the town behind it.
    Item {
        objectName: "newDayAni"
        anchors.centerIn: parent
        width: 520
        height: 200

        Picture {
            anchors.fill: parent
            key: "Story/newDay"
        }
        Label {
            objectName: "newDayText"
            anchors.centerIn: parent
            text: "第1天"
            fontSize: 72
            bold: true
            color: Theme.white
            outline: Theme.text
            outlineWidth: 3
        }
    }
}
