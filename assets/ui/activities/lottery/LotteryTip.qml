import QtQuick
import engine
import kit

// The scratch lottery's own tip: the token's badge that pops where a token was dropped on the board. Only its template
// is used; the layout itself shows nothing.
Item {
    Template {
        objectName: "lotteryTip"

        Row {
            spacing: 4

            Picture {
                width: 64
                height: 64
                key: "Piece/3610"
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "+1"
                fontSize: Theme.fontCaption
            }
        }
    }
}
