import QtQuick
import engine

// The red round button with a white cross that closes a window. Its name is `closeBtn`, the one that windows look for.
TapArea {
    id: root

    objectName: "closeBtn"
    implicitWidth: Theme.closeSize
    implicitHeight: Theme.closeSize

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.white
        border.color: Theme.red.lip
        border.width: 2
    }
    Rectangle {
        id: face

        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.red.light
            }
            GradientStop {
                position: 0.6
                color: Theme.red.face
            }
            GradientStop {
                position: 1
                color: Theme.red.lip
            }
        }
    }
    Rectangle {
        anchors.horizontalCenter: face.horizontalCenter
        anchors.top: face.top
        anchors.topMargin: 4
        width: face.width * 0.7
        height: face.height * 0.4
        radius: height / 2

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.glossTop
            }
            GradientStop {
                position: 1
                color: Theme.glossBottom
            }
        }
    }
    // The cross: two crossed bars.
    Rectangle {
        anchors.centerIn: face
        width: face.width * 0.56
        height: face.width * 0.14
        radius: height / 2
        rotation: 45
        color: Theme.white
        border.color: Theme.red.ink
        border.width: 1
    }
    Rectangle {
        anchors.centerIn: face
        width: face.width * 0.56
        height: face.width * 0.14
        radius: height / 2
        rotation: -45
        color: Theme.white
        border.color: Theme.red.ink
        border.width: 1
    }
}
