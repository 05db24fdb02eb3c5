import QtQuick
import engine
import kit

// The catch log inside the fishing page: the newest catch first, each with its fish, its words and its time, and a
// "new" mark on today's. An empty log says so.
WindowFrame {
    id: root

    anchors.centerIn: parent
    width: 660
    height: 900
    title: "钓鱼记录"
    closeName: "btn_close"

    // The fish of each kind, by kind.
    Picture {
        objectName: "fishSprites"
        visible: false
        key: "Fish/kind_0"
    }
    Picture {
        objectName: "fishSprites"
        visible: false
        key: "Fish/kind_1"
    }
    Picture {
        objectName: "fishSprites"
        visible: false
        key: "Fish/kind_2"
    }
    Picture {
        objectName: "fishSprites"
        visible: false
        key: "Fish/kind_3"
    }
    ScrollList {
        objectName: "scroll_records"
        anchors.fill: parent
        anchors.margins: 4
        spacing: 10
    }
    Label {
        objectName: "go_noFishTip"
        anchors.centerIn: parent
        text: "还没有钓到鱼哦，快去试试吧！"
        fontSize: Theme.fontBody
        color: Theme.textSoft
    }
    Template {
        objectName: "recordTemplate"

        Card {
            width: 580
            height: 110

            Picture {
                objectName: "img_icon"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 86
                height: 86
                key: "Fish/kind_3"
            }
            Label {
                objectName: "tmp_content"
                x: 112
                y: 12
                text: "成功钓到沙丁鱼+1"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Label {
                objectName: "tmp_time"
                x: 112
                y: 58
                text: "2027-03-01  10:20"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            Rectangle {
                objectName: "go_tip"
                visible: false
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 40
                radius: 20
                color: Theme.alert

                Label {
                    anchors.centerIn: parent
                    text: "新"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.white
                }
            }
        }
    }
}
