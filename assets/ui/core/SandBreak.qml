import QtQuick
import engine

// The burst of sand when a covered piece is freed; pooled by this name.
Skeleton {
    width: 140
    height: 140
    skeleton: "Smoke"
}
