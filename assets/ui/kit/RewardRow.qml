import QtQuick

// A row of reward slots that the game fills from a reward list, hiding the slots beyond it. `slots` is the most that
// it shows; `samples` gives a layout's sample values, a [picture, amount] pair a slot.
Row {
    id: root

    property int slots: 4
    property var samples: []
    property int iconSize: Theme.iconSize
    property int amountSize: Theme.fontBody

    spacing: Theme.spacing

    Repeater {
        model: root.slots

        RewardSlot {
            required property int index

            visible: index < root.samples.length
            iconSize: root.iconSize
            amountSize: root.amountSize
            picture: index < root.samples.length ? root.samples[index][0] : ""
            amount: index < root.samples.length ? root.samples[index][1] : ""
        }
    }
}
