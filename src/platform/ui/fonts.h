#pragma once

#include <QFont>
#include <QString>

namespace vantrak {

// Faces by the names the program uses: "Arial" (Liberation Sans answers for it), "TRAKVAN0"
// (the upright digital face, DSEG7 Classic) and "TRAKVANi" (the same, slanted). Other names
// are passed to the font system as they are.
QFont fontByFaceName(const QString& face, double pointSize);

// True when the digital face is installed (fonts-dseg).
bool digitalFaceAvailable();

} // namespace vantrak
