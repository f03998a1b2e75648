// The images of the marker column: a line with an error, a line with a warning, bookmarks 0 to 9.
#pragma once

#include <QImage>

enum class TMarkerImage { ErrorLine, WarningLine };

const QImage& markerImage(TMarkerImage which);
const QImage& bookmarkImage(int number);
