import QtQuick
import engine
import kit

// The points ladder's own fly-in: the flower that leaves a finished order for the ladder's widget, with the points it
// brings. Only its template is used; the layout itself shows nothing.
Item {
    Template {
        objectName: "collectButterFlyPoint"

        Item {
            width: 80
            height: 80

            Picture {
                anchors.fill: parent
                key: "ButterFly/flower"
            }
            Caption {
                objectName: "text"
                anchors.centerIn: parent
                fontSize: Theme.fontMin
            }
        }
    }
}
