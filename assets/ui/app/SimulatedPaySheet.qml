import QtQuick
import engine
import kit

// The payment sheet of the platform's stand-in. It says plainly that nothing is charged: confirming only tells the
// local backend that the order is paid. The stand-in writes the goods into `payGoods` and the price into `payAmount`.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 700
        title: "模拟支付"
        closeName: "cancelCornerBtn"

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: Theme.spacing
            topPadding: Theme.spacing

            Picture {
                objectName: "payIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 128
                height: 128
                key: "Icon/shop"
            }
            Label {
                objectName: "simulatedNote"
                width: parent.width
                text: "本地模拟支付，不会真实扣款"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.alert
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "payGoods"
                width: parent.width
                text: "商品 101"
                fontSize: Theme.fontHeading
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "payAmount"
                width: parent.width
                text: "￥6"
                fontSize: Theme.fontBig
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.padding

            GlossButton {
                objectName: "cancelBtn"
                width: 240
                height: 104
                tone: "red"
                text: "取消"
            }
            GlossButton {
                objectName: "confirmBtn"
                width: 240
                height: 104
                text: "确认支付"
            }
        }
    }
}
