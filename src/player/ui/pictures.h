#pragma once

#include "platform/ui/picturestrip.h"

#include <QIcon>

namespace vantrak {

// The window's pictures, compiled in from data/pictures as SVG so they stay crisp at any
// screen scale.
QIcon pictureIcon(const char* name);

// ERButt: the time display mode pictures, cells 0..4.
PictureStrip timeModePictures();
// FFButt: the scan button pictures.
PictureStrip scanPictures();
constexpr int kScanBackNormal = 0;
constexpr int kScanAheadNormal = 1;
constexpr int kScanBackPressed = 2;
constexpr int kScanAheadPressed = 3;
constexpr int kScanBackDisabled = 4;
constexpr int kScanAheadDisabled = 5;
// C: the standby lamp, off and lit.
PictureStrip lampPictures();
constexpr int kLampOff = 0;
constexpr int kLampLit = 1;
// A strip of one picture.
PictureStrip singlePicture(const char* name);

} // namespace vantrak
