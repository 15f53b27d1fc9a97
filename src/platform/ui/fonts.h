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

// Reads the font system's configuration and list of fonts, and looks up the faces that stand in
// for each of `fonts`, on a thread of Qt's pool while the window is being built: what is read
// and found is kept for every thread, so the window's first text does not wait for it.
void PrepareFonts(const QList<QFont>& fonts);

} // namespace vantrak
