import QtQuick

// The town's three-dimensional space. Its children are placed by the engine and drawn far to near.
Item {
}
