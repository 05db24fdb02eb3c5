import QtQuick
import engine
import kit

// The monthly event's small windows (its start, the double points, the offer to extend it and its end) share this
// frame: the event's picture, a text and one button.
Item {
    id: root

    property string title
    property string picture: "Town/eventBanner"
    property string content
    property string action: "知道了"
    property string actionTone: "orange"
    property alias actionName: actionButton.objectName
    property alias contentName: contentLabel.objectName
    // Anything more that a window shows goes under the text.
    default property alias extras: column.data

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 700
        title: root.title

        Column {
            id: column

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            topPadding: Theme.spacing
            spacing: Theme.spacing

            Picture {
                objectName: "eventIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 240
                key: root.picture
            }
            Label {
                id: contentLabel

                objectName: "content"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.content
            }
        }
        GlossButton {
            id: actionButton

            objectName: "actionBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding
            tone: root.actionTone
            text: root.action
        }
    }
}
