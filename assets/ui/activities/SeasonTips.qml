import QtQuick
import kit

// The season's three tips on the board: merges in red, gems and orders in blue, coins in gold. The tips pop one at a
// time as the tasks count; the holder itself takes no room while none shows.
Column {
    spacing: 4

    SeasonTip {
        objectName: "passportTipRed"
        face: Theme.red.face
    }
    SeasonTip {
        objectName: "passportTipBlue"
        face: Theme.blue.face
    }
    SeasonTip {
        objectName: "seasonTipCurrency"
        face: Theme.orange.face
    }
}
