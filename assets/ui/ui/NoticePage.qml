import QtQuick
import engine
import kit

// The announcement: a title and the text the backend sends, in a well that scrolls when the text is long.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 860
        title: "公告"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 120
            height: 120
            key: "Hud/notice"
        }
        Label {
            objectName: "noticeTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            width: parent.width
            text: "亲爱的岛民"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        KitList {
            listName: "noticeList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            y: 190

            Label {
                objectName: "noticeContent"
                width: 520
                text: "贝壳湾的新一季就要开始了，记得常回来看看！"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
    }
}
