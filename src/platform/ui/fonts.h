#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <thread>

namespace vantrak {

// Faces by the names the program uses: "Arial" (Liberation Sans answers for it), "TRAKVAN0"
// (the upright digital face, DSEG7 Classic) and "TRAKVANi" (the same, slanted). Other names
// are passed to the font system as they are.
QFont fontByFaceName(const QString& face, double pointSize);

// True when the digital face is installed (fonts-dseg).
bool digitalFaceAvailable();

// The font system's configuration (its files and caches), read on a thread of its own from
// construction to finish(). Finished before Qt's font list is first used, so the two never
// read it side by side.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    void finish();

private:
    std::thread m_thread;
};

// The faces the main window's texts are set in: the application's, the fixed one of the track
// lists, and "Arial" upright and slanted.
QList<QFont> WindowFonts();

// Reads Qt's list of fonts and looks up the faces that stand in for each of `fonts`, on a thread
// of Qt's pool while the window is being built. What is read and found there serves every
// thread, so the window's first text does not wait for it. Nothing is done in a build whose
// threads may not run beside a fork (see ThreadsMayRunBesideForks).
void PrepareFonts(const QList<QFont>& fonts);

} // namespace vantrak
