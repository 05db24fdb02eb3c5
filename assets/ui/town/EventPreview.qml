import QtQuick
import engine
import kit

// The decoration previews over the town: the panel at the foot that names a previewed decoration, its price in the
// event's points and the redeem button, and the caption page of the preview of every decoration at once. The panel
// slides up from below the screen; the page lets the map be moved around it.
Item {
    anchors.fill: parent

    Item {
        objectName: "eventPreviewPanel"

        property point anchorPoint: Qt.point(0.5, 0)

        width: 720
        height: 300

        Card {
            anchors.fill: parent
        }
        Rectangle {
            x: 28
            y: 40
            width: 200
            height: 200
            radius: 100
            color: Theme.disc
            border.color: Theme.creamEdge
            border.width: 4

            Picture {
                objectName: "eventPreviewIcon"
                anchors.centerIn: parent
                width: 170
                height: 170
            }
        }
        Label {
            objectName: "eventPreviewName"
            x: 256
            y: 44
            width: 420
            text: "条纹沙滩伞"
            fontSize: Theme.fontTitle
            bold: true
            color: Theme.text
            elide: Text.ElideRight
        }
        Row {
            x: 256
            y: 110
            spacing: 10

            Picture {
                objectName: "eventPreviewCurrency"
                width: 56
                height: 56
                key: "Piece/2901"
            }
            Label {
                objectName: "eventPreviewPoint"
                anchors.verticalCenter: parent.verticalCenter
                text: "200"
                fontSize: Theme.fontBig
                bold: true
                color: "#58597e"
            }
        }
        Row {
            x: 256
            y: 190
            spacing: 20

            GlossButton {
                objectName: "eventPreviewCloseBtn"
                width: 200
                height: 84
                tone: "blue"
                text: "返回"
            }
            GlossButton {
                objectName: "eventPreviewConfirmBtn"
                width: 200
                height: 84
                tone: "green"
                text: "兑换"
            }
        }
    }
    Item {
        objectName: "eventAllPreviewPage"
        anchors.fill: parent

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 660
            height: 110
            radius: 55
            color: "#cc6b4223"
            border.color: Theme.frame
            border.width: 5

            Label {
                objectName: "eventAllPreviewTxt"
                anchors.centerIn: parent
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "收集所有装饰！"
                fontSize: Theme.fontCaption
                bold: true
                color: Theme.white
            }
        }
        GlossButton {
            objectName: "eventAllPreviewReturnBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 80
            width: 280
            height: 96
            tone: "orange"
            text: "返回"
        }
    }
}
