import QtQuick

// A row of four reward slots that the game fills from a reward list, hiding the slots beyond it. `samples` gives a
// layout's sample values, a [picture, amount] pair a slot.
Row {
    id: root

    property var samples: []
    property int iconSize: Theme.iconSize
    property int amountSize: Theme.fontBody

    spacing: Theme.spacing

    RewardSlot {
        visible: root.samples.length > 0
        iconSize: root.iconSize
        amountSize: root.amountSize
        picture: root.samples.length > 0 ? root.samples[0][0] : ""
        amount: root.samples.length > 0 ? root.samples[0][1] : ""
    }
    RewardSlot {
        visible: root.samples.length > 1
        iconSize: root.iconSize
        amountSize: root.amountSize
        picture: root.samples.length > 1 ? root.samples[1][0] : ""
        amount: root.samples.length > 1 ? root.samples[1][1] : ""
    }
    RewardSlot {
        visible: root.samples.length > 2
        iconSize: root.iconSize
        amountSize: root.amountSize
        picture: root.samples.length > 2 ? root.samples[2][0] : ""
        amount: root.samples.length > 2 ? root.samples[2][1] : ""
    }
    RewardSlot {
        visible: root.samples.length > 3
        iconSize: root.iconSize
        amountSize: root.amountSize
        picture: root.samples.length > 3 ? root.samples[3][0] : ""
        amount: root.samples.length > 3 ? root.samples[3][1] : ""
    }
}
