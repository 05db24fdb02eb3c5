import QtQuick
import engine
import kit

// The merge board: the order strip under the HUD with the reward and boost buttons at its left, the grid of 7 x 9
// cells of 105 in its frame, and at the foot the storage button, the selected-piece strip, the story task and the way
// back to the town. The events' buttons are the board bar's (BoardBar), over this layout. Cells are built from `SlotPre` into `slotPanel`, row by row; the piece views from
// `ChessPre` into `chessPanel`, which lies over the grid, so that a piece can leave its cell.
Item {
    id: root

    readonly property real side: 105
    readonly property real frame: 8

    anchors.fill: parent

    // ---- The orders ----
    // The sky over the counter that the customers stand at, down to the board's frame.
    Rectangle {
        x: 0
        y: 0
        width: parent.width
        height: 412

        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#6cc6f5"
            }
            GradientStop {
                position: 0.55
                color: "#a6dcfa"
            }
            GradientStop {
                position: 1
                color: "#dff3ff"
            }
        }

        Picture {
            x: 20
            y: 196
            width: 150
            height: 60
            key: "Board/cloud"
        }
        Picture {
            x: 560
            y: 170
            width: 180
            height: 72
            key: "Board/cloud"
        }
        Picture {
            x: 330
            y: 232
            width: 110
            height: 44
            opacity: 0.8
            key: "Board/cloud"
        }
    }
    Item {
        objectName: "orderPanel"
        x: 120
        y: 172
        width: parent.width - 120
        height: 232
    }
    TapArea {
        objectName: "rewardBtn"
        x: 8
        y: 226
        width: 108
        height: 124
        visible: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 104
            height: 104
            key: "Board/reward"
        }
        Picture {
            objectName: "rewardIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 92
            height: 92
        }
        Label {
            objectName: "rewardNum"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            fontSize: Theme.fontMin
        }
        // The count of waiting pieces.
        Rectangle {
            anchors.right: parent.right
            y: 0
            width: Math.max(40, count.implicitWidth + 16)
            height: 40
            radius: 20
            color: Theme.alert
            border.color: Theme.white
            border.width: 3

            Label {
                id: count

                objectName: "rewardRedPoinNum"
                anchors.centerIn: parent
                fontSize: Theme.fontMin
                bold: true
                color: Theme.white
                text: "1"
            }
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: "奖励"
        }
    }
    // Covers the screen while the queue's list is open; a tap closes it.
    TapArea {
        objectName: "rewardScrollMask"
        anchors.fill: parent
        visible: false
    }

    // ---- The grid ----
    Rectangle {
        id: boardFrame

        x: (parent.width - width) / 2
        y: 410
        width: 7 * root.side + 2 * root.frame
        height: 9 * root.side + 2 * root.frame
        // No border: the frame is a unit wider than the screen, so its sides would show as a one-pixel line at
        // each edge of the window.
        radius: 16
        color: "#b97e45"

        // The shadow, which shows only below the frame: it is no taller than that needs, since a translucent fill
        // under the whole frame would cost a large blend every frame for nothing seen.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -6
            height: 3 * parent.radius
            z: -1
            radius: parent.radius
            color: "#40000000"
        }
        // The cells' squares, drawn as one picture under the cells.
        Picture {
            x: root.frame
            y: root.frame
            width: 7 * root.side
            height: 9 * root.side
            smoothed: false
            key: "Board/grid"
        }
        Grid {
            objectName: "slotPanel"
            x: root.frame
            y: root.frame
            width: 7 * root.side
            height: 9 * root.side
            columns: 7
        }
        Item {
            objectName: "chessPanel"
            x: root.frame
            y: root.frame
            width: 7 * root.side
            height: 9 * root.side

            // The selection frame, beneath the pieces.
            Picture {
                objectName: "selectedBox"
                width: 112
                height: 112
                visible: false
                smoothed: scale !== 1
                key: "Board/select_box"
            }
        }
        Item {
            objectName: "effectPanel"
            x: root.frame
            y: root.frame
            width: 7 * root.side
            height: 9 * root.side

            Item {
                objectName: "sandBreakPanel"
                anchors.fill: parent
            }
            Skeleton {
                objectName: "mergeTargetTipsSpine"
                width: 116
                height: 116
                visible: false
                skeleton: "MergeTargetTip"
            }
            Skeleton {
                objectName: "mergeToolTipsSpine"
                width: 116
                height: 116
                visible: false
                skeleton: "ToolTargetTip"
            }
            Skeleton {
                objectName: "upgradeSpine"
                width: 160
                height: 160
                visible: false
                skeleton: "Burst"
            }
            Skeleton {
                objectName: "speedUpSpine"
                width: 140
                height: 140
                visible: false
                skeleton: "Sparkle"
            }
        }
    }

    // The energy boost, below the reward button; shown from its unlock level. It sits under the board bar's column
    // of two event buttons (which ends at 348), just above the grid, so that neither covers the other.
    TapArea {
        objectName: "costMultipleBtn"
        x: 12
        y: 350
        width: 124
        height: 100
        visible: false

        Picture {
            objectName: "costMultipleIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 66
            height: 66
            key: "Board/boost0"
        }
        // Its name beneath, as the other buttons of the column have theirs.
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: "体力加倍"
            fontSize: Theme.fontMin
        }
    }

    // ---- The foot: storage, the selected-piece strip, the story task and the way back ----
    Item {
        id: foot

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 124

        GlossButton {
            objectName: "inventoryBtn"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 100
            tone: "blue"

            Picture {
                objectName: "inventoryIcon"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 76
                height: 76
                key: "Board/storage"
            }
            // Shown while the storage is locked, as the shop's button shows its own.
            Picture {
                objectName: "inventoryLock"
                visible: false
                x: parent.width - width + 4
                y: parent.height - height - 2
                width: 44
                height: 44
                key: "Icon/lock"
            }
            // Welcomes a dragged piece while it hovers over the button.
            Skeleton {
                objectName: "inventorySpine"
                anchors.centerIn: parent
                width: 120
                height: 120
                visible: false
                skeleton: "InventorySpine"
            }
        }
        Item {
            objectName: "detailPanel"
            anchors.left: parent.left
            anchors.leftMargin: 108
            // Measured from the way home, not from the task button, which a story step may lift out of this row.
            anchors.right: exit.left
            anchors.rightMargin: task.visible ? task.width + 16 : 8
            anchors.verticalCenter: parent.verticalCenter
            height: 112
        }
        GlossButton {
            id: task

            objectName: "taskBtn"
            visible: false
            anchors.right: exit.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 100
            tone: "orange"

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 72
                height: 72
                key: "Icon/task"
            }
            Item {
                objectName: "noteBoard"
                anchors.fill: parent
                visible: false

                RedDot {
                    visible: true
                }
            }
        }
        GlossButton {
            id: exit

            objectName: "exitCookButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 100
            tone: "orange"

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 72
                height: 72
                key: "Icon/home"
            }
        }
    }

    // ---- Widgets of other features, hidden until those use them ----
    Item {
        visible: false
        objectName: "piggyWidget"

        Label {
            objectName: "piggyAmount"
        }
        ProgressBar {
            objectName: "piggySlider"
        }
    }

    // The tip that rises from the board when the energy boost changes.
    Item {
        objectName: "costMultipleTip"
        visible: false
        width: 420
        height: 96

        Rectangle {
            anchors.fill: parent
            radius: 48
            color: "#cc6b4223"
            border.color: Theme.white
            border.width: 3
        }
        Picture {
            objectName: "costMultipleTipIcon"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
        }
        Label {
            objectName: "costMultipleTipTxt"
            x: 96
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.fontBody
            bold: true
            color: Theme.white
        }
    }

    // ---- Templates ----
    Template {
        objectName: "SlotPre"

        TapArea {
            id: cell

            width: 105
            height: 105

            // Lights while the piece completes an order.
            Picture {
                objectName: "orderComplete"
                anchors.fill: parent
                opacity: 0
                smoothed: cell.scale !== 1 || scale !== 1
                key: "Board/glow"
            }
        }
    }
    // A piece's pictures are drawn at the size they show at, so they are smoothed only while the piece or the picture
    // is scaled (a bounce, a pulse): the software renderer smooths every pixel of a smoothed picture, even at its size.
    Template {
        objectName: "ChessPre"

        Item {
            id: piece

            width: 105
            height: 105

            // The sand under a piece that is locked.
            Picture {
                objectName: "halfMask"
                anchors.centerIn: parent
                width: 102
                height: 102
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
                key: "Board/half_mask"
            }
            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 96
                height: 96
                smoothed: piece.scale !== 1 || scale !== 1
            }
            Skeleton {
                objectName: "toolSpine"
                anchors.centerIn: parent
                width: 96
                height: 96
                visible: false
            }
            Picture {
                objectName: "fullMask"
                anchors.centerIn: parent
                width: 102
                height: 102
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
            }
            Picture {
                objectName: "bubbleNode"
                anchors.centerIn: parent
                width: 104
                height: 104
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
                key: "Board/bubble"
            }
            Skeleton {
                objectName: "bubbleBreakSpine"
                anchors.centerIn: parent
                width: 110
                height: 110
                opacity: 0
                skeleton: "BubbleBreak"
            }
            Picture {
                objectName: "crown"
                x: 64
                y: 2
                width: 38
                height: 38
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
                key: "Board/crown"
            }
            Picture {
                objectName: "check"
                x: 68
                y: 68
                width: 34
                height: 34
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
                key: "Board/check"
            }
            Picture {
                objectName: "boxLock"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 64
                width: 40
                height: 40
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
                key: "Board/lock"
            }
            Item {
                objectName: "clock"
                anchors.fill: parent
                visible: false

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 86
                    width: 76
                    height: 14
                    smoothed: piece.scale !== 1 || scale !== 1
                    key: "Board/timer_back"
                }
                Picture {
                    objectName: "timerBar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 88
                    width: 72
                    height: 10
                    smoothed: piece.scale !== 1 || scale !== 1
                    key: "Board/timer_bar"
                }
                Picture {
                    x: 2
                    y: 66
                    width: 36
                    height: 36
                    smoothed: piece.scale !== 1 || scale !== 1
                    key: "Board/clock"
                }
            }
            Picture {
                objectName: "fuel"
                x: 4
                y: 4
                width: 32
                height: 32
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
                key: "Icon/energy"
            }
            // The piece would produce on a tap.
            Picture {
                objectName: "produceTip"
                x: 64
                y: 62
                width: 42
                height: 42
                smoothed: piece.scale !== 1 || scale !== 1
                visible: false
            }
            Skeleton {
                objectName: "createTip"
                anchors.centerIn: parent
                width: 70
                height: 70
                visible: false
                skeleton: "CreateTip"
            }
            Skeleton {
                objectName: "backpackOutTip"
                anchors.centerIn: parent
                width: 70
                height: 70
                visible: false
                skeleton: "BackpackOut"
            }
            Skeleton {
                objectName: "passPoint"
                x: 2
                y: 64
                width: 38
                height: 38
                visible: false
                skeleton: "PassPoint"
            }
            Skeleton {
                objectName: "hourglassEffect"
                anchors.centerIn: parent
                width: 110
                height: 110
                visible: false
                skeleton: "HourglassEffect"
            }
        }
    }
    Template {
        objectName: "removeItem"

        Item {
            width: 96
            height: 96

            Picture {
                objectName: "icon"
                anchors.fill: parent
            }
        }
    }
}
